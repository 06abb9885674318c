// The notes of the details panel: one country's notes in rtbCountryNotes at a time, and the general notes.

#include "files/notesfiles.h"
#include "ui/controls/richtextbox.h"
#include "ui/main/pages/detailspanel.h"
#include "ui/main/pages/pagestate.h"
#include "ui/shell/session.h"

namespace {

// Fills the box from the notes file; a broken file leaves the box empty and read-only, since nothing typed
// there could be saved.
void loadNotes(NotesStore& store, const QString& path, RichTextBox& box) {
    box.clear();
    const std::optional<QByteArray> bytes = store.load(path);
    if (bytes && !bytes->isEmpty())
        box.setRichText(*bytes);
    box.setReadOnly(!bytes);
    box.setCaretPosition(0);
}

} // namespace

// Opening the notes tab on another country's page saves the notes loaded before, then loads this country's.
void DetailsPanel::switchCountryNotes() {
    const int d = m_state.currentCountry;
    if (m_state.notesDisplayIndex == d || d < 0)
        return;
    saveCountryNotes();
    loadNotes(m_notes, countryNotesPath(m_session.data, d), *rtbCountryNotes);
    m_state.notesDisplayIndex = d;
}

// A notes file found broken is not saved over; its box is read-only, so nothing typed there is lost.
bool DetailsPanel::saveCountryNotes() {
    if (m_state.notesDisplayIndex < 0)
        return true;
    const QString path = countryNotesPath(m_session.data, m_state.notesDisplayIndex);
    return m_notes.save(path, rtbCountryNotes->richText()) || m_notes.isBroken(path);
}

void DetailsPanel::loadGeneralNotes() {
    if (m_generalNotes)
        loadNotes(m_notes, generalNotesPath(m_session.data), *m_generalNotes);
}

bool DetailsPanel::saveNotes() {
    const bool countrySaved = saveCountryNotes();
    if (!m_generalNotes)
        return countrySaved;
    const QString path = generalNotesPath(m_session.data);
    return (m_notes.save(path, m_generalNotes->richText()) || m_notes.isBroken(path)) && countrySaved;
}
