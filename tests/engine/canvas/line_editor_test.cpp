#include "engine/canvas/line_editor.h"

#include <gtest/gtest.h>

namespace gleanwick {
namespace {

using enum LineEditor::Step;

TEST(LineEditor, CountsAndCutsWholeCharacters) {
    LineEditor editor;
    editor.graphemeLimit = 4;
    editor.Insert("ä\n店\t😀bc");
    EXPECT_EQ(editor.GetText(), "ä店😀b");
    editor.Move(false, Character, false);
    editor.Erase(false, Character);
    editor.Insert("xyz");
    EXPECT_EQ(editor.GetText(), "ä店xb");
}

TEST(LineEditor, TypesStepsAndErasesWholeGraphemes) {
    // A flag, a family, a Thai syllable and a letter with two marks each read as one letter.
    for (const std::string letter : {"🇩🇪", "👨\u200D👩\u200D👧", "กี่", "e\u0301\u0323"}) {
        SCOPED_TRACE(letter);
        LineEditor editor;
        editor.graphemeLimit = 2;
        editor.Insert(letter + letter + letter);
        EXPECT_EQ(editor.GetText(), letter + letter);
        editor.Move(false, Character, false);
        EXPECT_EQ(editor.Caret(), letter.size());
        editor.MoveTo(letter.size() + 1, false);
        EXPECT_EQ(editor.Caret(), letter.size());
        editor.Erase(true, Character);
        EXPECT_EQ(editor.GetText(), letter);
    }

    // The marks of a letter typed one by one join it, even at the limit; a heap of them stops at the byte limit.
    LineEditor editor;
    editor.graphemeLimit = 2;
    for (const char* typed : {"a", "ก", "\u0e35", "\u0e48", "b"}) {
        editor.Insert(typed);
    }
    EXPECT_EQ(editor.GetText(), "aกี่");
    for (int i = 0; i < 200; ++i) {
        editor.Insert("\u0301");
    }
    EXPECT_LE(editor.GetText().size(), 2 * 64U);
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
