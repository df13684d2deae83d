/*
 * Drives a text field with simulated taps, typing and key events, and checks its text, focus,
 * caret and events. The fixture registers a NullPlatform with the world, builds one field and
 * records value changes and ended edits in two separate lists. Typing reaches a field only while
 * it has focus, whereas setting the text from code needs none. Events given to feed() wait for the
 * next step(), which lets a test put several into one frame.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/null/null_platform.h"
#include "engine/ui/image.h"
#include "widget_fixture.h"

namespace engine {
namespace {

class InputFieldTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        host.world().setService<Platform>(&platform);
        node = ui::inputField(canvas, "Name", "Your name");
        at(node, {360, 800});
        field = node.get<InputField>();
        field->onValueChanged.add([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.add([this](const std::string& s) { ends.push_back(s); });
        host.step();
    }
    void TearDown() override {
        WidgetTest::TearDown();
        // The world holds a plain pointer to platform, a member of this class that is destroyed
        // before the inherited host. The service is cleared so the world isn't left with a
        // dangling pointer, and only after the base teardown has run.
        host.world().setService<Platform>(nullptr);
    }
    // Returns null when the caret object isn't there, so callers must check before using it.
    Image* caret() const {
        GameObject* c = node->find("Text/Caret");
        return c ? c->getComponent<Image>() : nullptr;
    }

    NullPlatform platform{{720, 1280, 96, {}}};
    ui::Node node;
    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TapFocusesThenTypingAndBackspaceEditAndEnterEnds) {
    EXPECT_FALSE(field->isFocused());
    host.typeText("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");

    host.tap(node);
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(platform.textInputActive());  // phones show their keyboard
    host.typeText("Ann");
    host.typeText("a");
    host.pressKey(Key::Backspace);
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_EQ(field->textComponent()->text(), "Ann");
    // Each typed piece and each Backspace raises one event: "Ann" arrives as a single piece, then
    // come "Anna" and "Ann" again.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ann", "Anna", "Ann"}));
    EXPECT_TRUE(ends.empty());

    host.pressKey(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(platform.textInputActive());
    EXPECT_EQ(ends, (std::vector<std::string>{"Ann"}));
    host.typeText("x");
    EXPECT_EQ(field->text(), "Ann");
}

TEST_F(InputFieldTest, EditsInOneFrameApplyInOrder) {
    host.tap(node);
    PlatformEvent text = PlatformEvent::simple(PlatformEvent::Type::TextInput);
    text.text = "ab";
    host.feed(text);
    host.feed(PlatformEvent::keyEvent(PlatformEvent::Type::KeyDown, Key::Backspace));
    // The last argument marks a key repeat, which must delete just like the first press. The two
    // together empty "ab" before the next text arrives. If all the text were applied ahead of the
    // keys, an "a" would be left over.
    host.feed(PlatformEvent::keyEvent(PlatformEvent::Type::KeyDown, Key::Backspace, 0, true));  // held: repeats
    text.text = "\xC3\xA9";  // one character, two bytes
    host.feed(text);
    host.step();
    EXPECT_EQ(field->text(), "\xC3\xA9");
    host.pressKey(Key::Backspace);
    EXPECT_EQ(field->text(), "");  // the whole character goes
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEdit) {
    host.tap(node);
    host.typeText("Bo");
    host.tap({50, 50});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Bo"}));
}

TEST_F(InputFieldTest, SettingTheTextFromCodeFiresTheChangeEventOnce) {
    field->setText("Zed");
    EXPECT_EQ(changes, (std::vector<std::string>{"Zed"}));
    // Setting the same text again is no change, and the call after it is silent by design, so the
    // count stays at one.
    field->setText("Zed");
    field->setTextWithoutNotify("Quiet");
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(field->text(), "Quiet");
    EXPECT_EQ(field->textComponent()->text(), "Quiet");
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileEmpty) {
    Graphic* hint = field->placeholder();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->enabled());
    field->setText("x");
    EXPECT_FALSE(hint->enabled());
    field->setText("");
    EXPECT_TRUE(hint->enabled());
}

// One row of the filter table. A limit of 0 means no limit, and kept is what should remain of
// typed.
struct FilterCase {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* kept;
};

TEST_F(InputFieldTest, ContentTypeAndLimitFilterTypingAndCode) {
    using CT = InputField::ContentType;
    // A minus is kept only at the start, so "--4-5" becomes "-45". A second decimal point is
    // dropped while the digits after it stay, so "1.2.3" becomes "1.23".
    const FilterCase cases[] = {
        {CT::Standard, 0, "Hi there!", "Hi there!"},
        {CT::Standard, 4, "Hello", "Hell"},
        {CT::Standard, 3, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"},  // characters, not bytes
        {CT::Standard, 0, "a\tb\nc", "abc"},
        {CT::IntegerNumber, 0, "12a-3", "123"},
        {CT::IntegerNumber, 0, "-45", "-45"},
        {CT::IntegerNumber, 0, "--4-5", "-45"},
        {CT::IntegerNumber, 2, "1234", "12"},
        {CT::DecimalNumber, 0, "1.2.3", "1.23"},
        {CT::DecimalNumber, 0, "-0.5x", "-0.5"},
    };
    // Each row runs twice, first set from code in one go and then typed one character at a time,
    // since both ways must filter alike. The text is emptied before each run so nothing carries
    // over.
    for (const auto& c : cases) {
        field->setTextWithoutNotify("");
        field->setContentType(c.type);
        field->setCharacterLimit(c.limit);
        field->setText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << "set: " << c.typed;

        field->setTextWithoutNotify("");
        host.tap(node);
        for (const char* p = c.typed; *p;) {
            // A lead byte of 0xC0 or more starts a two-byte character here, which must be sent
            // whole. The table has no longer characters; adding one would need a wider step.
            int n = (static_cast<unsigned char>(*p) >= 0xC0) ? 2 : 1;
            host.typeText(std::string(p, size_t(n)));
            p += n;
        }
        EXPECT_EQ(field->text(), c.kept) << "typed: " << c.typed;
        // Ends the edit, so the next row's tap starts from an unfocused field.
        host.pressKey(Key::Enter);
    }
}

TEST_F(InputFieldTest, ALowerLimitCutsTheTextAndSaysSo) {
    field->setText("abcdef");
    // Lowering the limit also applies to text already in the field, and the cut is reported as a
    // change.
    field->setCharacterLimit(3);
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(changes, (std::vector<std::string>{"abcdef", "abc"}));
}

TEST_F(InputFieldTest, TheCaretIsDrawnAtTheEndOfTheTextAndBlinks) {
    host.tap(node);
    Image* c = caret();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->enabled());
    EXPECT_FALSE(c->raycastTarget());
    Vector2 emptyAt = c->rectTransform()->anchoredPosition();
    host.typeText("Wide text");
    Vector2 typedAt = c->rectTransform()->anchoredPosition();
    EXPECT_GT(typedAt.x, emptyAt.x + 50);
    // The caret moves by exactly the width of the text, measured from where it stood in the empty
    // field.
    EXPECT_NEAR(typedAt.x - emptyAt.x, field->textComponent()->preferredWidth(), 1e-3f);

    // 0.6 seconds falls in the dark half of the blink; another 0.5 makes 1.1, back in the lit half
    // of the next second.
    host.advance(0.6f);
    EXPECT_FALSE(c->enabled());  // off for the second half of each second
    host.advance(0.5f);
    EXPECT_TRUE(c->enabled());
    // The caret is lit at this point, so it is the end of the edit that hides it and not the
    // blink.
    host.pressKey(Key::Enter);
    EXPECT_FALSE(c->enabled());
}

TEST_F(InputFieldTest, NotInteractableTakesNoFocus) {
    field->setInteractable(false);
    host.tap(node);
    EXPECT_FALSE(field->isFocused());
    // Focusing from code is refused as well, not just the tap.
    field->activateInputField();
    EXPECT_FALSE(field->isFocused());
    field->setInteractable(true);
    field->activateInputField();
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::of(host.world()).currentSelectedGameObject(), node.go());
    node->setActive(false);  // a closing screen ends the edit
    EXPECT_FALSE(field->isFocused());
    // Deactivating the object raises the end event once, and the refused attempts above raised
    // none.
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(InputFieldTest, TabMovesTheEditToTheNextFieldAndShiftTabBack) {
    ui::Node second = ui::inputField(canvas, "Age", "");
    at(second, {360, 600});
    ui::Node off = ui::inputField(canvas, "Off", "");
    at(off, {360, 400});
    off.get<InputField>()->setInteractable(false);  // skipped
    host.step();
    InputField* age = second.get<InputField>();
    host.tap(node);
    host.typeText("Ann");
    host.pressKey(Key::Tab);
    EXPECT_FALSE(field->isFocused());
    // Leaving by Tab ends the edit just as Enter does, with the text typed so far.
    EXPECT_EQ(ends, (std::vector<std::string>{"Ann"}));
    ASSERT_TRUE(age->isFocused());
    host.typeText("42");
    EXPECT_EQ(age->text(), "42");
    EXPECT_EQ(field->text(), "Ann");
    // Past the last field it wraps; Shift+Tab goes back.
    host.pressKey(Key::Tab);
    // Off is skipped, so the field after Age is the first one again.
    EXPECT_TRUE(field->isFocused());
    // The modifier travels with each key event, so Shift is given on both the press and the
    // release.
    host.feed(PlatformEvent::keyEvent(PlatformEvent::Type::KeyDown, Key::Tab, KeyModShift));
    host.step();
    host.feed(PlatformEvent::keyEvent(PlatformEvent::Type::KeyUp, Key::Tab, KeyModShift));
    host.step();
    EXPECT_TRUE(age->isFocused());
}

}  // namespace
}  // namespace engine
