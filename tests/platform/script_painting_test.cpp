// Painting on the script backend: windows are painted when invalidated,
// before the next action, and what they painted last is what "show window"
// and "show drawing" print.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script_toys.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_frame.h"

namespace ui::script {
namespace {

using namespace toys;

TEST(ScriptPainting, ShowWindowPrintsTheTextsWithFixedMetricsAndStateViewsPrintTheirLines) {
    ToyProgram program;
    program.main.onPaint = [](Painter& painter) {
        painter.DrawText({4, 2}, "Molmasse");
        Font font;
        font.height = 20;
        painter.SetFont(font);
        const Size extent = painter.TextExtent("H2Ö");
        painter.DrawText({extent.width, extent.height}, "\"18\"");
    };
    ScriptRun run("show window main\nshow workpad\nshow table");
    run.Backend().AddStateView("workpad", [] { return std::vector<std::string>{" Titel ", "", "x\ty"}; });
    run.Backend().AddStateView("table", [] { return std::vector<std::string>{}; });
    run.Run(program);
    EXPECT_EQ(run.Transcript(), std::string(kOpened) +
                                    "show window main\n"
                                    "| 4 2 \"Molmasse\"\n"
                                    "| 30 20 \"\\\"18\\\"\"\n"
                                    "show workpad\n"
                                    "|  Titel \n"
                                    "| \n"
                                    "| x\ty\n"
                                    "show table\n" +
                                    kClosed);
}

TEST(ScriptPainting, AWindowShowsItsLastPaintUntilItIsInvalidated) {
    ToyProgram program;
    int value = 1;
    int paints = 0;
    program.main.onPaint = [&](Painter& painter) {
        ++paints;
        painter.DrawText({0, 0}, std::to_string(value));
    };
    program.main.onKey = [&](Window& window, const KeyEvent& key) {
        ++value;
        if (key.virtualKey == 'I') window.Invalidate();
        if (key.virtualKey == 'S') window.ScrollContents(0, -20);
    };
    ScriptRun run(
        "show window main\nkey N\nshow window main\nkey I\nshow window main\nkey S\nshow window main\n"
        "resize 100 50\nshow window main");
    run.Run(program);
    EXPECT_EQ(run.Transcript(), std::string(kOpened) +
                                    "show window main\n| 0 0 \"1\"\n"
                                    "show window main\n| 0 0 \"1\"\n"
                                    "show window main\n| 0 0 \"3\"\n"
                                    "show window main\n| 0 0 \"4\"\n"
                                    "show window main\n| 0 0 \"4\"\n" +
                                    kClosed);
    EXPECT_EQ(paints, 4);
}

TEST(ScriptPainting, ShowDrawingPrintsEveryPrimitiveWithWhatItWasDrawnWith) {
    ToyProgram program;
    program.main.onPaint = [](Painter& painter) {
        painter.SetFont({"Courier New", 16, 8, Weight::Bold, Pitch::Fixed});
        painter.SetTextColour({255, 0, 0});
        painter.DrawText({10, 10}, "Aktuelle \"Funktion\"");
        painter.SetPen({{0, 0, 255}, 2, PenStyle::Dotted});
        painter.DrawLine({1, 2}, {3, 4});
        painter.DrawPolyline({{0, 0}, {5, 5}});
        painter.DrawPolylineWithGaps({Point{60, 10}, std::nullopt, Point{62, 12}, Point{63, 13}});
        painter.SetBrush({{0xBF, 0xBF, 0xFF}, false});
        painter.DrawRectangle({1, 2, 30, 40});
        painter.SetBrush({{}, true});
        painter.SetPen({});
        painter.DrawRectangle({5, 6, 7, 8});
        painter.FillRectangle({0, 0, 10, 10}, kWhite);
        painter.InvertRectangle({1, 1, 2, 2});
        painter.DrawFocusRectangle({3, 3, 4, 4});
        painter.SetPen({{255, 0, 0}, 1, PenStyle::Solid});
        painter.DrawCrossMarker({100, 50}, 7, 3);
    };
    ScriptRun run("show drawing main\nshow drawing plot");
    run.Run(program);
    EXPECT_EQ(run.Transcript(), std::string(kOpened) + R"(show drawing main
| text 10 10 "Aktuelle \"Funktion\"" colour #FF0000 font "Courier New" 16 8 bold fixed
| line 1 2 3 4 pen #0000FF 2 dotted
| polyline 0 0 5 5 pen #0000FF 2 dotted
| polyline 60 10 - 62 12 63 13 pen #0000FF 2 dotted
| rectangle 1 2 30 40 pen #0000FF 2 dotted brush #BFBFFF
| rectangle 5 6 7 8 pen #000000 1 solid brush hollow
| fill 0 0 10 10 #FFFFFF
| invert 1 1 2 2
| focus 3 3 4 4
| cross 100 50 7 3 colour #FF0000
error line 2: Das Fenster "plot" ist nicht offen
)" + kClosed);
}

TEST(ScriptPainting, WorkPostedByAPaintRunsAfterItAndMayAskTheUser) {
    ToyProgram program;
    std::vector<std::string> order;
    program.main.onPaint = [&](Painter&) { order.push_back("paint"); };
    Window* mainWindow = nullptr;
    program.main.commands[11] = [&](Window& window) {
        mainWindow = &window;
        window.PostAfterPaint([&] {
            order.push_back("ask");
            const Answer answer = MessageBox(mainWindow, "X-Werte bitte sortieren lassen !",
                                             "X-Achsen-Grenzen inkorrekt", Icon::Question, Buttons::YesNo);
            // Work posted while the box waits runs only after this work has returned.
            mainWindow->PostAfterPaint([&] { order.push_back("second"); });
            mainWindow->Invalidate();
            order.push_back(answer == Answer::Yes ? "yes" : "no");
        });
        window.Invalidate();
    };
    ScriptRun run("menu 11\nanswer yes\nkey A\n");
    run.Run(program);
    EXPECT_EQ(run.Backend().ExitStatus(), 0) << run.Transcript();
    EXPECT_EQ(run.Transcript(),
              std::string(kOpened) +
                  "message question \"X-Achsen-Grenzen inkorrekt\" \"X-Werte bitte sortieren "
                  "lassen !\"\n"
                  "answer yes\n" +
                  kClosed);
    const std::vector<std::string> expected = {"paint", "paint", "ask", "yes", "second", "paint"};
    EXPECT_EQ(order, expected);
}

TEST(ScriptPainting, APaintThatWaitsForTheUserIsAFaultOfTheProgram) {
    ToyProgram program;
    Answer answer = Answer::Yes;
    program.plotWindow.onPaint = [&](Painter&) {
        answer = MessageBox(nullptr, "X-Werte bitte sortieren lassen !", "X-Achsen-Grenzen inkorrekt",
                            Icon::Question, Buttons::YesNo);
    };
    ScriptRun run("key A\nmenu 18\nanswer yes\n");
    run.Run(program);
    EXPECT_EQ(run.Backend().ExitStatus(), 2);
    EXPECT_EQ(run.Transcript(), std::string(kOpened) +
                                    "window open plot \"Plot\"\n"
                                    "error line 2: Meldung \"X-Achsen-Grenzen inkorrekt\" beim Zeichnen von "
                                    "\"plot\" (gehört in PostAfterPaint)\n"
                                    "window close plot\n" +
                                    kClosed);
    EXPECT_EQ(answer, Answer::No);
}

TEST(ScriptPainting, APaintThatInvalidatesItselfDoesNotHoldUpTheScript) {
    ToyProgram program;
    int paints = 0;
    Window* mainWindow = nullptr;
    program.main.commands[11] = [&](Window& window) {
        mainWindow = &window;
        window.Invalidate();
    };
    program.main.onPaint = [&](Painter&) {
        ++paints;
        if (mainWindow != nullptr) mainWindow->Invalidate();
    };
    ScriptRun run("menu 11\nkey A\nkey B\n");
    run.Run(program);
    EXPECT_EQ(run.Backend().ExitStatus(), 0);
    EXPECT_GT(paints, 3);
    EXPECT_LT(paints, 40);
}

TEST(ScriptPainting, CaptureClientPaintsTheWindowOnItsBackground) {
    ToyProgram program;
    program.plotWindow.onPaint = [](Painter& painter) { painter.DrawLine({0, 1}, {300, 1}); };
    Image image;
    program.plotWindow.onKey = [&](Window& window, const KeyEvent&) { image = window.CaptureClient(); };
    ScriptRun run("menu 18\nwindow plot\nkey A\n");
    run.Run(program);
    ASSERT_EQ(image.width, 300);
    ASSERT_EQ(image.height, 200 - kScrollBarWidth);
    ASSERT_EQ(image.pixels.size(), 300u * 184u);
    EXPECT_EQ(image.pixels[0], 0xC0C0C0u);
    EXPECT_EQ(image.pixels[300 + 299], 0u);
}

}  // namespace
}  // namespace ui::script
