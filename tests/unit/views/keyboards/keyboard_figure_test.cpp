#include "views/keyboards/keyboard_figure.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/keymap_bytes.hpp"
#include "support/occurrences.hpp"
#include "support/string_sink.hpp"

namespace bindlist {
namespace {

using testing::count;
using testing::StringSink;

using Record = testing::Binding;

std::vector<std::uint8_t> body_of(const std::vector<Record>& records) {
    const std::vector<std::uint8_t> body = testing::body_bytes(records);
    return body;
}

std::string figure(const KeymapPlan& plan, KeyboardId keyboard, const FigureOptions& options = {}) {
    StringSink sink;
    {
        TextBuffer out(sink);
        write_keyboard_figure(out, plan, keyboard, options);
    }
    return sink.text;
}

// The key's element, from its start to its end.
std::string key_element(const std::string& svg, const std::string& key) {
    const auto at = svg.find("data-key=\"" + key + "\"");
    if (at == std::string::npos) {
        return {};
    }
    const auto start = svg.rfind("<g class=\"key", at);
    return svg.substr(start, svg.find("</g>", at) + 4 - start);
}

// Each record's place or reason, and the layers and keyboards drawn, in
// order.
TEST(KeymapPlan, PlacesEachRecordOrSaysWhyNot) {
    const auto body = body_of({
        {0x1053, 2100, 0, 1},  // Ctrl-X S
        {0x0240, 150, 0, 0},   // ESC @: the Shift keyboard after ESC
        {0x0000, 150, 0, 0},   // no key name
        {0x800D, 0, 0, 0},     // Enter, no command
        {0x800D, 3300, 0, 0},  // Enter again
        {0xE025, 800, 0, 0},   // Shift-Ctrl-Left
        {0x0003, 1300, 0, 1},  // Ctrl-C
    });
    const KeymapPlan plan = plan_keymap(BindingRecords(body));
    ASSERT_EQ(plan.records.size(), 7u);
    EXPECT_EQ(plan.unshown_count, 3u);
    struct Expected {
        Unshown why;
        Layer layer;
        Key key;
        ModifierState state;
    };
    const Expected expected[] = {
        {Unshown::shown, Layer::ctrl_x, Key::s, ModifierState::plain},
        {Unshown::shown, Layer::esc, Key::digit_2, ModifierState::shift},
        {Unshown::unnamed_code, {}, {}, {}},
        {Unshown::no_command, {}, {}, {}},
        {Unshown::repeat, {}, {}, {}},
        {Unshown::shown, Layer::keys, Key::left, ModifierState::shift_ctrl},
        {Unshown::shown, Layer::keys, Key::c, ModifierState::ctrl},
    };
    for (std::size_t i = 0; i < plan.records.size(); ++i) {
        EXPECT_EQ(plan.records[i].why, expected[i].why) << i;
        if (expected[i].why == Unshown::shown) {
            EXPECT_EQ(layer_of_place(plan.records[i].at), expected[i].layer) << i;
            EXPECT_EQ(key_of_place(plan.records[i].at), expected[i].key) << i;
            EXPECT_EQ(state_of_place(plan.records[i].at), expected[i].state) << i;
        }
    }
    ASSERT_EQ(plan.layers.size(), 3u);
    EXPECT_EQ(plan.layers[0].layer, Layer::keys);
    ASSERT_EQ(plan.layers[0].keyboard_count, 2u);
    EXPECT_EQ(plan.layers[0].keyboards[0], ModifierState::ctrl);
    EXPECT_EQ(plan.layers[0].keyboards[1], ModifierState::shift_ctrl);
    EXPECT_EQ(plan.layers[1].layer, Layer::esc);
    EXPECT_EQ(plan.layers[2].layer, Layer::ctrl_x);
    EXPECT_TRUE(plan.keyboard_drawn({Layer::esc, ModifierState::shift}));
    EXPECT_FALSE(plan.keyboard_drawn({Layer::esc, ModifierState::plain}));
    EXPECT_EQ(layer_anchor(Layer::ctrl_x), "layer-ctrl-x");
    EXPECT_EQ(keyboard_anchor({Layer::keys, ModifierState::shift_ctrl}), "keyboard-keys-shift-ctrl");
    EXPECT_EQ(unshown_reason(Unshown::repeat), "repeat");
}

TEST(KeyboardFigure, AnSvgElementOfItsOwnSize) {
    const auto body = body_of({{0x800D, 3300, 0x05, 1}});
    const KeymapPlan plan = plan_keymap(BindingRecords(body));
    const std::string svg = figure(plan, {Layer::keys, ModifierState::plain});
    EXPECT_TRUE(
        svg.starts_with("<svg class=\"keyboard\" id=\"keyboard-keys-plain\" width=\"1230\" height=\"1141\" "
                        "viewBox=\"0 0 1230 1141\" data-layer=\"Keys\" data-state=\"plain\">\n"))
        << svg.substr(0, 200);
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    EXPECT_EQ(svg.find("xmlns"), std::string::npos);
    EXPECT_EQ(svg.find("<?xml"), std::string::npos);
    EXPECT_EQ(count(svg, "<g class=\"key "), key_count);
    EXPECT_NE(svg.find("<text class=\"kt\" x=\"0\" y=\"22\">Keys alone<tspan class=\"kn\" dx=\"12\">no modifier "
                       "held</tspan></text>"),
              std::string::npos);
    // no style of its own: the classes carry it
    EXPECT_EQ(svg.find("style"), std::string::npos);
    EXPECT_EQ(svg.find("font-size"), std::string::npos);
    EXPECT_EQ(svg.find("fill="), std::string::npos);
    // a keyboard the plan does not draw writes nothing
    EXPECT_EQ(figure(plan, {Layer::keys, ModifierState::shift}), "");
}

// Where a figure puts its keys: the keys' keyboard whole and no wider than
// its main block, a prefix's keyboard only the keys that can follow one.
TEST(KeyboardFigure, KeysWhereTheFigureArrangesThem) {
    const auto body = body_of({{0x800D, 3300, 0, 0}, {0x800C, 150, 0, 0}, {0x0241, 2100, 0, 0}});
    const KeymapPlan plan = plan_keymap(BindingRecords(body));
    // the rest stands under the main block, half a unit below it,
    // its right edge on the main block's: Ins at 7.75 units from the left,
    // 8.5 units down; the keypad's + ends 1,230 px from the left
    const std::string whole = figure(plan, {Layer::keys, ModifierState::plain});
    EXPECT_EQ(count(whole, "<g class=\"key "), key_count);
    EXPECT_NE(key_element(whole, "enter").find(" id=\"key-800D\" data-key-code=\"800D\""), std::string::npos);
    EXPECT_NE(key_element(whole, "keypad_5").find(" id=\"key-800C\" data-key-code=\"800C\""), std::string::npos);
    EXPECT_NE(key_element(whole, "insert").find("transform=\"translate(635,731)\""), std::string::npos);
    EXPECT_NE(key_element(whole, "keypad_add").find("transform=\"translate(1148,"), std::string::npos);
    EXPECT_NE(key_element(whole, "backspace").find("transform=\"translate(1066,157)\""), std::string::npos);
    // a layer after a prefix: only the keys that can
    // follow a prefix, from the number row down: no Esc, function key,
    // Tab, Backspace, Enter or modifier
    EXPECT_EQ(keyboard_figure_size(Layer::esc).width, 1066);
    EXPECT_EQ(keyboard_figure_size(Layer::esc).height, 34 + 410);
    EXPECT_EQ(keyboard_figure_size(Layer::keys).width, 1230);
    EXPECT_EQ(keyboard_figure_size(Layer::keys).height, 34 + 1107);
    const std::string esc = figure(plan, {Layer::esc, ModifierState::plain});
    for (const char* key : {"insert", "esc", "f1", "tab", "backspace", "enter", "left_shift", "left_ctrl", "slash"}) {
        EXPECT_EQ(esc.find(std::string("data-key=\"") + key + "\""), std::string::npos) << key;
    }
    // 13 keys of the number row, 26 letters, the comma, the full stop and
    // the space bar; the number row at the top
    EXPECT_EQ(count(esc, "<g class=\"key "), 42u);
    EXPECT_NE(key_element(esc, "grave").find("transform=\"translate(0,34)\""), std::string::npos);
}

// On the keys' keyboards a prefix key says that it is pressed first and
// names its layer, linked where asked and where the layer is drawn.
TEST(KeyboardFigure, PrefixKeysSayPressedFirst) {
    const auto body = body_of({{0x800D, 3300, 0, 0}, {0x0003, 1300, 0, 0}, {0x0241, 2100, 0, 0}});
    const KeymapPlan plan = plan_keymap(BindingRecords(body));
    const std::string plain = figure(plan, {Layer::keys, ModifierState::plain}, {true});
    const std::string esc = key_element(plain, "esc");
    EXPECT_NE(esc.find("<g class=\"key prefix\" data-key=\"esc\""), std::string::npos);
    EXPECT_NE(esc.find("<title>ESC: pressed first, then a second key</title>"), std::string::npos);
    EXPECT_NE(esc.find(">pressed<tspan x=\"41\" y=\"50.5\">first, opens</tspan><tspan x=\"41\" y=\"62.5\">ESC "
                       "layer</tspan>"),
              std::string::npos)
        << esc;
    EXPECT_NE(plain.find("<a href=\"#layer-esc\"><g class=\"key prefix\" data-key=\"esc\""), std::string::npos);
    EXPECT_EQ(count(plain, "<a "), 1u);
    // Ctrl-B, Ctrl-F and Ctrl-X on the Ctrl keyboard; their layers are not
    // drawn, so nothing links there and the key says so
    const std::string ctrl = figure(plan, {Layer::keys, ModifierState::ctrl}, {true});
    EXPECT_EQ(ctrl.find("<a "), std::string::npos);
    for (const char* key : {"b", "f", "x"}) {
        EXPECT_NE(key_element(ctrl, key).find("<g class=\"key prefix\""), std::string::npos) << key;
        EXPECT_NE(key_element(ctrl, key).find(">first; none</tspan>"), std::string::npos) << key;
    }
    // held: both Ctrl keys; a prefix is never drawn held
    EXPECT_NE(key_element(ctrl, "left_ctrl").find("<g class=\"key held\""), std::string::npos);
    EXPECT_NE(key_element(ctrl, "right_ctrl").find("<g class=\"key held\""), std::string::npos);
    EXPECT_EQ(count(ctrl, "class=\"key held\""), 2u);
    // without the option, no link at all
    EXPECT_EQ(figure(plan, {Layer::keys, ModifierState::plain}).find("<a "), std::string::npos);
    // after the prefix, its keys are keys like any other
    const std::string after = figure(plan, {Layer::esc, ModifierState::plain});
    EXPECT_EQ(after.find("prefix"), std::string::npos);
    EXPECT_EQ(after.find("held"), std::string::npos);
}

// After a prefix, the Shift keyboard's caps show the characters that the
// keys type there; every key has a tooltip, bound or not.
TEST(KeyboardFigure, CapsAndTooltipsOfEveryKey) {
    const auto body = body_of({{0x027E, 2100, 0, 0}, {0x0001, 300, 0, 0}});
    const KeymapPlan plan = plan_keymap(BindingRecords(body));
    const std::string shift = figure(plan, {Layer::esc, ModifierState::shift});
    EXPECT_NE(key_element(shift, "grave").find("<text class=\"cap\" x=\"6\" y=\"14\">~</text>"), std::string::npos);
    EXPECT_NE(key_element(shift, "grave").find("<title>ESC ~ (027E): FileSave (2100); flags 00</title>"),
              std::string::npos);
    const std::vector<std::pair<const char*, const char*>> caps = {
        {"digit_1", "!"}, {"digit_2", "@"},  {"digit_3", "#"},   {"digit_9", "("},
        {"digit_0", ")"}, {"comma", "&lt;"}, {"period", "&gt;"}, {"digit_4", "4"},
    };
    for (const auto& [key, cap] : caps) {
        EXPECT_NE(key_element(shift, key).find(std::string("y=\"14\">") + cap + "</text>"), std::string::npos) << key;
    }
    EXPECT_NE(key_element(shift, "digit_2").find("<title>ESC @ (0240): nothing bound</title>"), std::string::npos);
    // no modifier key after a prefix: the title says what to hold
    EXPECT_EQ(key_element(shift, "left_shift"), "");
    const std::string ctrl = figure(plan, {Layer::keys, ModifierState::ctrl});
    EXPECT_NE(key_element(ctrl, "c").find("<title>Ctrl-C (0003): nothing bound</title>"), std::string::npos);
    EXPECT_NE(key_element(ctrl, "caps_lock").find("<title>Caps Lock: no key code here</title>"), std::string::npos);
    EXPECT_EQ(count(ctrl, "<title>"), key_count);
}

// A figure's size does not depend on what the file binds.
TEST(KeyboardFigure, SizeIndependentOfTheBindings) {
    const auto one = body_of({{0x0241, 3300, 0, 0}});
    std::vector<Record> many;
    for (unsigned letter = 'A'; letter <= 'Z'; ++letter) {
        many.push_back({0x0200 | letter, 2550, 0xFF, 1});
    }
    const auto full = body_of(many);
    const std::string a = figure(plan_keymap(BindingRecords(one)), {Layer::esc, ModifierState::plain});
    const std::string b = figure(plan_keymap(BindingRecords(full)), {Layer::esc, ModifierState::plain});
    EXPECT_EQ(a.substr(0, a.find('\n')), b.substr(0, b.find('\n')));
    EXPECT_EQ(count(a, "<g class=\"key "), count(b, "<g class=\"key "));
}

}  // namespace
}  // namespace bindlist
