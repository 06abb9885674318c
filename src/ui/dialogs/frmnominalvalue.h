#pragma once

#include <QDialog>
#include <memory>

class Data;

namespace Ui {
class frmNominalValue;
}

// What the visible part of the collection is worth: its face value and that of the spare copies, and in Profi
// mode the collector values with their spare parts (value 2 only while its columns are shown). It only reads.
class frmNominalValue : public QDialog {
    Q_OBJECT
public:
    explicit frmNominalValue(Data& data, QWidget* parent = nullptr);
    ~frmNominalValue() override;

private:
    void caption(bool value2);

    std::unique_ptr<Ui::frmNominalValue> m_ui;
};
