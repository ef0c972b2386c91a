#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/net/http_request.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

class Button;
class Image;
class Text;

/// The update screen. It walks a list of files: one with a stored version document has that checked and replaced
/// by a newer one; any other is fetched as the mission catalogue.
class StartUp final : public Component {
public:
    std::vector<std::string> url;
    std::vector<std::string> files;
    Ref<Text> progress;
    Ref<Image> bar;
    Ref<Button> ActionButton;
    HttpLimits limits;

    std::string fileURL;
    std::string fileName;
    std::string filePath;
    /// Files started so far.
    int counter = 0;
    /// What the button does: "refresh" or "next".
    std::string action;

    void BtnAction();
    /// Starts on the next file, or ends the walk.
    void chkFile();
    std::string getPath(std::string_view name);
    void readingXml(std::string_view text);

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onDeactivate() override { walking_ = false; }

    Routine checkVersion();
    Routine installUpdate();
    Routine downloadCatalogue();
    /// Shows `activity` with the progress, unless it is empty.
    Routine waitFor(HttpRequest* request, std::string activity);

    void showStatus(std::string_view words);
    void showFilesDone();
    void stopAfterFailure();
    void labelButton(std::string label);

    bool walking_ = false;
};

} // namespace redoubt
