#pragma once
// TabDialog: a dialog with tab buttons and one content object per tab; selecting a tab shows its content and
// hides the others.
#include <string>
#include <vector>

#include "shell/dialog.h"

class TabDialog : public Dialog {
public:
    // "TabChanged" and "SetCurrentTab" with a tab index, bound to the tab buttons.
    static void Methods(engine::MethodTable<TabDialog>& m);

    std::vector<engine::Ref<engine::GameObject>> tabButtons;  // their count is the number of tabs
    std::vector<engine::Ref<engine::GameObject>> tabContents;
    std::vector<engine::Ref<engine::GameObject>> tabNameObjects;
    std::vector<std::string> tabName;
    int currentTab = 0;

    // Activates that tab's content.
    virtual void SelectTab(int tab);
    virtual void RefreshTab(int tab) { (void)tab; }
    // Deactivates that tab's content.
    virtual void DeselectTab(int tab);
    // Clicks, makes index current, then refreshes every tab and selects index, deselecting the others.
    void TabChanged(int index);
    // TabChanged only when index is not already current.
    void SetCurrentTab(int index);
};
