/*
 * Declares the main menu form, whose controls are direct members, so their order here decides how
 * they are built and destroyed.
 */
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

// The main menu: a button for each of the six levels, and Exit.
class frmmenu : public forms::Form, public forms::DefaultInstance<frmmenu> {
    Q_OBJECT

public:
    frmmenu();

    forms::Label Label1;
    // Keep this above the controls placed on it. Members are built in this order and destroyed in
    // reverse, so the children are gone before the panel, which would otherwise delete them as its
    // own.
    forms::Panel Picture1;
    forms::Label Label2;
    // On the panel, row by row.
    forms::Image Image1;
    forms::CommandButton cmdLevel1;
    forms::CommandButton cmdLevel5;
    forms::Image Image2;
    forms::Image Image3;
    forms::CommandButton cmdLevel2;
    forms::CommandButton cmdLevel6;
    forms::Image Image4;
    forms::Image Image7;
    forms::CommandButton cmdLevel3;
    forms::Image Image5;
    forms::Image Image6;
    forms::CommandButton cmdLevel4;
    forms::CommandButton cmdExit;
    forms::Image Image8;

    void cmdLevel1_Click();
    void cmdLevel2_Click();
    void cmdLevel3_Click();
    void cmdLevel4_Click();
    void cmdLevel5_Click();
    void cmdLevel6_Click();
    void cmdExit_Click();

protected:
    void Form_Load() override;
    void frameMarginsChanged() override;

private:
    void centreOnScreen();
};
