#pragma once

#include "forms/controls.h"
#include "forms/form.h"

// The About box: title, version, description, the maker's lines and a warning.
class frmBrennart : public forms::Form, public forms::DefaultInstance<frmBrennart> {
    Q_OBJECT

public:
    frmBrennart();

    // Children of the window.
    forms::Panel Picture1;
    forms::CommandButton cmdOk;
    forms::Label Label1;
    forms::Image Image1;
    forms::Label lblDescription;
    forms::Label lblTitle;
    forms::Label lblVersion;
    forms::Label lblDisclaimer;
    // On the panel.
    forms::TextBox Text2;
    forms::Label Label5;
    forms::Label Label4;
    forms::Label Label3;

    void cmdOk_Click();

protected:
    void Form_Load() override;
    void frameMarginsChanged() override;

private:
    void centreOnScreen();
};
