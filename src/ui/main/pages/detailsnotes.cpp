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

// Saves the box's notes when the user changed them; false only when that save was due and failed. A notes
// file found broken is not saved over; its box is read-only, so nothing typed there is lost.
bool saveEditedNotes(NotesStore& store, const QString& path, RichTextBox& box) {
    if (!box.document()->isModified())
        return true;
    if (!store.save(path, box.richText()))
        return store.isBroken(path);
    box.markSaved();
    return true;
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

bool DetailsPanel::saveCountryNotes() {
    return m_state.notesCountry < 0 ||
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

bool DetailsPanel::saveNotes() {
    const bool countrySaved = saveCountryNotes();
    const bool generalSaved = !m_generalNotes || saveEditedNotes(m_notes, generalNotesPath(m_session.data), *m_generalNotes);
    return countrySaved && generalSaved;
}
