#include "ui/controls/fieldnames.h"

#include "core/language.h"

#include <QLineEdit>
#include <QToolButton>

void nameTextField(QLineEdit* field, const QString& name) {
    field->setAccessibleName(name);
    // The clear button is a tool button of the field's own, without text of its own.
    for (QToolButton* button : field->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        button->setAccessibleName(translate(QStringLiteral("A11Y_CLEAR_TEXT")));
}
