/*
 * Checks that SettingsContent::instance stays with its first holder, that a later object carrying
 * the component is removed, and that the slot is free again once the holder is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "shell/settings_content.h"

namespace {

TEST(SettingsContentInstance, TheFirstHolderStaysAndALaterOneRemovesItsOwnObject) {
    engine::TestHost host;
    engine::GameObject* first = host.world().createObject("SettingsContent");
    SettingsContent* kept = first->addComponent<SettingsContent>();
    EXPECT_EQ(SettingsContent::instance.get(), kept);

    engine::GameObject* second = host.world().createObject("SettingsContent2");
    // Turns empty when the object is destroyed, so it can be tested after the step.
    engine::Ref<engine::GameObject> secondRef(second);
    second->addComponent<SettingsContent>();
    host.step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(SettingsContent::instance.get(), kept);

    // Once the holder is gone a new one takes over.
    host.world().destroy(first);
    // The destroyed holder has to be gone before another can take over.
    host.step();
    EXPECT_FALSE(SettingsContent::instance);
    SettingsContent* next = host.world().createObject("SettingsContent3")->addComponent<SettingsContent>();
    EXPECT_EQ(SettingsContent::instance.get(), next);
}

}  // namespace
