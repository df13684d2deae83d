/*
 * Switches tabs by walking the tab buttons, showing the content of the chosen index and hiding the
 * rest, with hooks that subclasses can override.
 */
#include "shell/tab_dialog.h"

#include "services/sound.h"

void TabDialog::Methods(engine::MethodTable<TabDialog>& m) {
    Dialog::Methods(m);
    m.add("TabChanged", &TabDialog::TabChanged);
    m.add("SetCurrentTab", &TabDialog::SetCurrentTab);
}

void TabDialog::SelectTab(int tab) {
    // Contents may be fewer than buttons, or null.
    if (tab >= 0 && tab < int(tabContents.size()))
        if (engine::GameObject* c = tabContents[size_t(tab)].get()) c->setActive(true);
}

void TabDialog::DeselectTab(int tab) {
    if (tab >= 0 && tab < int(tabContents.size()))
        if (engine::GameObject* c = tabContents[size_t(tab)].get()) c->setActive(false);
}

void TabDialog::TabChanged(int index) {
    Sound::PlayButtonSound(ButtonSoundType::Default);
    // Set before the loop, so a RefreshTab override can already compare its tab with the new one.
    currentTab = index;
    for (int i = 0; i < int(tabButtons.size()); ++i) {
        RefreshTab(i);
        if (i == index)
            SelectTab(i);
        else
            DeselectTab(i);
    }
}

void TabDialog::SetCurrentTab(int index) {
    if (index != currentTab) TabChanged(index);
}
