// The notes of the details panel: one country's notes in rtbCountryNotes at a time, and the general notes.
//
// A notes file is written only after the user changed its notes: looking at notes never rewrites their
// file, so a file the box shows simplified keeps everything the box cannot show.

#include "files/notesfiles.h"
#include "model/data.h"
#include "ui/controls/richtextbox.h"
#include "ui/main/pages/detailspanel.h"
#include "ui/main/pages/pagestate.h"
#include "ui/shell/session.h"

namespace {

// Fills the box from the notes file; a broken file leaves the box empty and read-only, since nothing typed
// there could be saved.
void loadNotes(NotesStore& store, const QString& path, RichTextBox& box) {
    const std::optional<QByteArray> bytes = store.load(path);
    box.setRichText(bytes.value_or(QByteArray()));
    box.setReadOnly(!bytes);
}

void saveEditedNotes(NotesStore& store, const QString& path, RichTextBox& box) {
    if (box.document()->isModified() && store.save(path, box.richText()))
        box.markSaved();
}

} // namespace

// Opening the notes tab on another country's page saves the notes loaded before, then loads this country's.
void DetailsPanel::switchCountryNotes() {
    const int d = m_state.currentCountry;
    if (d < 0)
        return;
    const int country = m_session.data.getCcsIndexByDisplayIndex(d);
    if (m_state.notesCountry == country)
        return;
    saveCountryNotes();
    loadNotes(m_notes, countryNotesPath(m_session.data, country), *rtbCountryNotes);
    m_state.notesCountry = country;
}

void DetailsPanel::saveCountryNotes() {
    if (m_state.notesCountry >= 0)
        saveEditedNotes(m_notes, countryNotesPath(m_session.data, m_state.notesCountry), *rtbCountryNotes);
}

void DetailsPanel::setGeneralNotesBox(RichTextBox* box) {
    m_generalNotes = box;
    box->setTellsSimplified(true);
}

void DetailsPanel::loadGeneralNotes() {
    if (m_generalNotes)
        loadNotes(m_notes, generalNotesPath(m_session.data), *m_generalNotes);
}

void DetailsPanel::saveNotes() {
    saveCountryNotes();
    if (m_generalNotes)
        saveEditedNotes(m_notes, generalNotesPath(m_session.data), *m_generalNotes);
}
