#include "engine/canvas/line_editor.h"

#include <gtest/gtest.h>

namespace gleanwick {
namespace {

using enum LineEditor::Step;

TEST(LineEditor, CountsAndCutsWholeCharacters) {
    LineEditor editor;
    editor.characterLimit = 4;
    editor.Insert("ä\n店\t😀bc");
    EXPECT_EQ(editor.GetText(), "ä店😀b");
    editor.Move(false, Character, false);
    editor.Erase(false, Character);
    editor.Insert("xyz");
    EXPECT_EQ(editor.GetText(), "ä店xb");
}

TEST(LineEditor, SelectsAndErasesByWords) {
    LineEditor editor;
    editor.SetText("odds and  ends");
    editor.Move(false, Word, false);
    editor.Move(false, Word, true);
    EXPECT_EQ(editor.Selection(), "and  ");
    editor.Insert("& ");
    editor.Erase(true, Word);
    editor.Erase(true, Character);
    EXPECT_EQ(editor.GetText(), "odds & ");
}

} // namespace
} // namespace gleanwick
