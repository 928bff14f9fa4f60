/*
 * Builds the acuity pages in one fixture, all wired to a single AppState and sharing one colour
 * editor, angle group and figure board. The board's message, question and file dialogs are
 * replaced by hooks that record texts and return preset answers, so tests run without any modal
 * dialog. Tests set the preset fields before an action and read the recorded lists after it.
 */
#pragma once
// The acuity pages as the main window holds them: one colour editor, one viewing-distance
// group and one figures board shared by the assimilation, centre/periphery and cell-size
// pages, plus a stand-in for the anomaloscope page that also takes the editor. select() does
// what page switching does for these pages.
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "acuity/assimilation_page.h"
#include "acuity/cell_size_page.h"
#include "acuity/field_test_page.h"
#include "acuity/figure_board.h"
#include "acuity/visual_angle_group.h"
#include "anomaloscope/colour_editor.h"
#include "core/app_state.h"

namespace tessaline::acuity::test {

// The page indices as the main window numbers them; select() treats any index not listed here like
// the anomaloscope one.
enum LabPage { assimilation_index = 2, anomaloscope_index = 3, field_index = 4, cells_index = 5 };

struct AcuityLab {
    core::AppState state;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    anomaloscope::ColourEditor* editor = nullptr;
    VisualAngleGroup* angle = nullptr;
    FigureBoard* board = nullptr;
    AssimilationPage* assimilation = nullptr;
    FieldTestPage* field = nullptr;
    CellSizePage* cells = nullptr;
    QWidget* anomaloscope = nullptr;

    // Texts received by the message and question hooks, in the order they were shown.
    QStringList messages;
    QStringList questions;
    // The question hook's reply; file_to_open and file_to_save are what the open and save dialog
    // hooks return.
    bool answer_yes = true;
    QString file_to_open;
    QString file_to_save;

    AcuityLab() {
        // A fixed resolution and seed make angle labels and random layouts repeat from run to run.
        state.screen_dpi = 96;
        state.rng().seed(12345);
        window->resize(1050, 747);
        // The editor and the angle group start without a parent; the editor is given to the
        // anomaloscope widget below, and the field page later takes the angle group.
        editor = new anomaloscope::ColourEditor(state);
        angle = new VisualAngleGroup(state);
        board = new FigureBoard(state, *editor, *angle, window.get());
        assimilation = new AssimilationPage(state, *board, *editor, *angle, window.get());
        field = new FieldTestPage(state, *editor, *angle, *board, window.get());
        cells = new CellSizePage(state, *board, *editor, *angle, window.get());
        anomaloscope = new QWidget(window.get());
        // All four pages share one area and start hidden, so select() only has to pick which one
        // is visible.
        for (QWidget* page : pages()) {
            page->setGeometry(5, 50, 1040, 690);
            page->hide();
        }
        // From here the anomaloscope widget owns the editor, and through it the window does.
        editor->setParent(anomaloscope);
        board->set_message_hook(
            [this](QWidget*, const QString&, const QString& text) { messages << text; });
        board->set_question_hook([this](QWidget*, const QString&, const QString& text) {
            questions << text;
            return answer_yes;
        });
        board->set_open_dialog_hook(
            [this](QWidget*, const QString&, const QString&) { return file_to_open; });
        board->set_save_dialog_hook(
            [this](QWidget*, const QString&, const QString&) { return file_to_save; });
        // Start-up steps of the main window.
        board->reset_slots();
        field->startup();
        angle->show_screen_dpi();
    }

    QList<QWidget*> pages() const { return {assimilation, anomaloscope, field, cells}; }

    // Clears what the previous page may have changed (figure-colour targeting, the editor's OK and
    // Cancel, the cell-size flag) before the new page's page_selected() applies its own settings.
    void select(int index) {
        state.figure_colour_target = false;
        editor->ok_button()->setEnabled(true);
        editor->cancel_button()->setEnabled(true);
        state.cell_size_page = false;
        QWidget* shown = index == assimilation_index ? static_cast<QWidget*>(assimilation)
                         : index == field_index      ? static_cast<QWidget*>(field)
                         : index == cells_index      ? static_cast<QWidget*>(cells)
                                                     : anomaloscope;
        for (QWidget* page : pages()) page->setVisible(page == shown);
        if (index == assimilation_index) assimilation->page_selected();
        if (index == field_index) field->page_selected();
        if (index == cells_index) cells->page_selected();
        // Back on the anomaloscope, the editor is taken back from whichever page adopted it,
        // placed at a fixed spot and hidden.
        if (index == anomaloscope_index) {
            editor->setParent(anomaloscope);
            editor->move(20, 100);
            editor->hide();
        }
    }
};

}  // namespace tessaline::acuity::test
