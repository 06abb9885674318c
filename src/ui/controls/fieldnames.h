#pragma once

class QLineEdit;
class QString;

// Names a text field for screen readers, and its clear button (when it has one) with "Clear text" in the
// program's language. Call it again after the clear button is switched on and after a language change.
void nameTextField(QLineEdit* field, const QString& name);
