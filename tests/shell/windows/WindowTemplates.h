/*
 * Serves window templates as text built in memory, in place of a real main UI bundle. Small
 * helpers write the parts that windows share, and a table joins them into one template per window
 * type. The constructor installs a source that looks names up in that table, and the destructor
 * removes it. References in the markup start with a hash sign and are paths from the window's
 * root.
 */
#pragma once

#include <map>
#include <string>

#include "shell/ReadyBundle.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Testing {

/// A main UI bundle that makes windows from small templates held in memory: each has the parts
/// its class binds and a transition without animator, whose clip marks the tests play.
class WindowTemplates : public ServedTemplates {
public:
    // Writes a complete button node with its label. For the name ok the label reference becomes
    // #ok/label, so this fits a button placed directly under the root; Side uses it deeper down.
    static std::string Button(const std::string& name) {
        return "<Node name=\"" + name +
               "\" size=\"200 100\"><Image sprite=\"kit/white\"/><Button/>"
               "<SimpleTextButton textLabel=\"#" +
               name + "/label\"/><Node name=\"label\"><Text/></Node></Node>";
    }
    // The table is built on the first call and lives until the program ends, so the reference
    // stays valid. The transparent comparison lets the source look up a string_view without making
    // a string.
    static const std::map<std::string, std::string, std::less<>>& Texts() {
        // Window leaves its root node open, so an entry adds its own parts and then the closing
        // tag. The field references in the first part must match the names of the nodes added
        // after it, such as #subtitle and the node subtitle.
        static const std::map<std::string, std::string, std::less<>> texts = {
            {"InternetAlertWindow", Window("InternetAlertWindow", "subtitle=\"#subtitle\" okBtn=\"#ok\"") +
                                        "<Node name=\"subtitle\"><Text/></Node>" + Button("ok") + "</Node>"},
            {"ConfirmWindow", Window("ConfirmWindow",
                                     "description=\"#description\" cancelBtn=\"#cancel\" "
                                     "confirmBtn=\"#confirm\"") +
                                  "<Node name=\"description\"><Text/></Node>" + Button("cancel") + Button("confirm") +
                                  "</Node>"},
            {"AlertWindow", Window("AlertWindow", "description=\"#description\" okBtn=\"#ok\"") +
                                "<Node name=\"description\"><Text/></Node>" + Button("ok") + "</Node>"},
            {"VersionAlertWindow",
             Window("VersionAlertWindow", "inputField=\"#input\" confirmBtn=\"#confirm\" cancelBtn=\"#cancel\"") +
                 "<Node name=\"input\" size=\"300 80\"><Image sprite=\"kit/white\"/><InputField/></Node>" +
                 Button("confirm") + Button("cancel") + "</Node>"},
            {"BundlesDownloadWindow",
             Window("BundlesDownloadWindow",
                    "loadingDescription=\"#description\" progressbar=\"#bar\" "
                    "downloadBtn=\"#download\" downloadBtnText=\"#download/label\" "
                    "completeDescription=\"#complete\" completeBtn=\"#play\" "
                    "completeBtnText=\"#play/label\"") +
                 "<Node name=\"description\"><Text/></Node><Node name=\"complete\"><Text/></Node>"
                 "<Node name=\"bar\" size=\"400 40\"><Slider/></Node>" +
                 Button("download") + Button("play") + "</Node>"},
            {"VersionControlWindow", Window("VersionControlWindow",
                                            "leftSelectBtn=\"#left/select\" rightSelectBtn=\"#right/select\" "
                                            "leftItem=\"#left\" rightItem=\"#right\"") +
                                         Side("left") + Side("right") + "</Node>"},
        };
        return texts;
    }

    // The source is asked for test/AlertWindow, strips the prefix and looks up AlertWindow. A name
    // without the prefix, or one not in the table, gives an empty result.
    WindowTemplates() : ServedTemplates("main-ui") {
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            constexpr std::string_view prefix = "test/";
            if (!name.starts_with(prefix)) return std::nullopt;
            auto found = Texts().find(name.substr(prefix.size()));
            return found == Texts().end() ? std::nullopt : std::optional<std::string>(found->second);
        });
    }
    // The template source is static and shared, so destroying one instance clears it for any other
    // instance too.
    ~WindowTemplates() override { Stage::Templates::SetSource({}); }

private:
    // Writes the start of a window: the root with its canvas group and transition, the common
    // title and close button, and the window's own component with the given fields. The root node
    // is not closed here; the caller must add the end tag after its own children.
    static std::string Window(const std::string& type, const std::string& fields) {
        return "<Node name=\"" + type +
               "\" size=\"600 400\"><CanvasGroup/><UiTransition/>"
               "<WindowDummy title=\"#title\" closeButton=\"#close\"/><" +
               type + " " + fields +
               "/>"
               "<Node name=\"title\"><Text/></Node>" +
               Button("close");
    }
    // Writes one half of the version window, with four labels and a select button. For left the
    // date label is referenced as #left/date, which keeps it apart from the right half's label of
    // the same name. Unlike Window, it closes its node.
    static std::string Side(const std::string& name) {
        // References count from the window's root: each side names its own labels.
        const std::string at = "#" + name + "/";
        return "<Node name=\"" + name + "\" size=\"300 300\"><VersionControlItem date=\"" + at + "date\" level=\"" +
               at + "level\" coinCurrency=\"" + at + "coins\" keyCurrency=\"" + at +
               "keys\"/><Node name=\"date\"><Text/></Node>"
               "<Node name=\"level\"><Text/></Node><Node name=\"coins\"><Text/></Node>"
               "<Node name=\"keys\"><Text/></Node>" +
               Button("select") + "</Node>";
    }
};

}  // namespace Quorlin::Game::Testing
