/*
 * Builds the clone image of a freshly set-up radio. It makes a new data set from the given paths
 * and encodes it with a prompter that answers every question itself.
 */
#include "link/TemplateImage.h"

#include "codec/Codec.h"
#include "core/Prompter.h"
#include "files/NewDataSet.h"

namespace zw7j {

namespace {

// Nobody is there to see a message while the template is encoded.
class QuietPrompter final : public Prompter {
public:
    // Every question gets Ok, so encoding goes on wherever it would otherwise have stopped to ask.
    Answer ask(const QString&, Icon, Buttons) override { return Answer::Ok; }
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return std::nullopt; }
};

} // namespace

CloneImage TemplateCloneImage(const ProgramPaths& paths, uint8_t typeCode)
{
    AppState state;
    state.paths = paths;
    NewDataSet(state);
    CloneImage image{};
    QuietPrompter quiet;
    EncodeImage(image, state.data.working, typeCode, quiet);
    return image;
}

} // namespace zw7j
