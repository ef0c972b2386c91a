/*
 * Builds tiny binary glTF models in memory, writes them to a temporary folder and loads them
 * through the ordinary model loader. The triangle is the one good model; the other cases are made
 * from it by changing its JSON or cutting its bytes short. The tests check the change of
 * handedness, the node tree, the optional texture coordinates, loading ahead of time, and that a
 * failure names its file.
 */
#include "platform/assets/model_asset.h"

#include <unistd.h>

#include "platform/core/error.h"
#include "platform/core/resources.h"
#include "platform/render/model.h"
#include "platform/storage/files.h"
#include "support/physics_test.h"

namespace redoubt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// One triangle that faces +z, on a child node at x = 2 that is turned a quarter about y.
const std::string triangleJson = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [1]}],
    "nodes": [{"name": "flag", "mesh": 0, "translation": [2, 0, 0], "rotation": [0, 0.70711, 0, 0.70711]},
              {"name": "pole", "children": [0]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"}],
    "bufferViews": [{"buffer": 0, "byteLength": 72}], "buffers": [{"byteLength": 72}]})";

// Wraps the JSON in the binary container: a 12-byte header, a JSON chunk and a chunk of 18 floats.
// Those 72 bytes are three positions followed by three normals, which is why the second accessor
// starts at byte 36.
std::string glb(std::string json) {
    // Copies the bytes as they lie in memory, which suits the format's little-endian numbers on a
    // little-endian machine.
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); };
    const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    // Chunks must end on a multiple of four bytes, and JSON may be padded with spaces: 10 bytes
    // become 12. This comes first because the length written below includes the padding.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The length is given for "BIN\0" because the string would otherwise end before its zero byte.
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof numbers) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

// Changes the last occurrence only. If `from` is not there, replace() throws, so a change that no
// longer fits the JSON can't pass unnoticed.
std::string withChange(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.rfind(from), from.size(), to);
}

class ModelAssetTest : public RuntimeTest {
protected:
    ~ModelAssetTest() override { std::filesystem::remove_all(folder_); }

    /// A name by which these bytes load as a model.
    std::string modelOf(const std::string& name, const std::string& bytes) {
        // The file gets the extension but the returned name does not, since the loader adds it.
        // The name leads from the models folder to the temporary one.
        EXPECT_TRUE(writeFile(folder_ / (name + ".glb"), bytes));
        return std::filesystem::relative(folder_ / name, assetPath("models"));
    }

private:
    // The process id keeps test processes that run at the same time out of each other's folders.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / format("redoubt-models-{}", getpid());
};

TEST_F(ModelAssetTest, MirrorsAFileIntoTheGamesSpaceAndBuildsItsTree) {
    Model& model = createObject("Test").add<Model>(modelOf("whole", glb(triangleJson)));

    SceneObject& flag = model.part("flag");
    EXPECT_EQ(flag.parent()->name(), "pole");
    // Loading negates x, so 2 becomes -2. The quarter turn takes +z to +x in the file, and hence
    // to -x here.
    EXPECT_THAT(flag.position(), IsNear(Vec3(-2, 0, 0), 0.001f));
    EXPECT_THAT(flag.forward(), IsNear(Vec3(-1, 0, 0), 0.001f));
    EXPECT_THROW(model.part("banner"), FatalError);

    const MeshData& mesh = flag.get<MeshRenderer>()->meshes()[0];
    const auto corner = [&](int which) { return mesh.vertices[mesh.indices[which]].position; };
    EXPECT_EQ(mesh.bounds.min.x, -1);
    // Mirroring alone would turn the triangle inside out, so its corners must also change order
    // for their cross product to agree with the normal. Normals are stored as whole numbers up to
    // 127.
    EXPECT_THAT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)),
                IsNear(Vec3(mesh.vertices[0].normal) / 127.0f, 0.001f));
    EXPECT_TRUE(mesh.uvs.empty());
}

TEST_F(ModelAssetTest, KeepsTexturePlacesForTheMeshesThatHaveThem) {
    std::string json = withChange(triangleJson, R"("NORMAL": 1})", R"("NORMAL": 1, "TEXCOORD_0": 2})");
    json = withChange(json, R"("type": "VEC3"}])",
                      R"("type": "VEC3"}, {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC2"}])");
    const MeshData& mesh = loadModel(modelOf("textured", glb(json))).nodes.at(1).meshes.at(0);
    // The added accessor reads pairs from the start of the same buffer, so the positions 0, 0, 0,
    // 1, 0, 0 come back as these three pairs.
    EXPECT_EQ(mesh.uvs, (std::vector<Vec2>{{0, 0}, {0, 1}, {0, 0}}));
}

TEST_F(ModelAssetTest, AMissingOrDamagedFileIsFatalAndNamed) {
    // In "past_buffer" only the normals change: four of them from byte 36 would end at 84 of 72.
    // In "own_child" the pole lists itself, a circle that a plain walk down the tree would never
    // leave.
    const std::map<std::string, std::string> damaged{
        {"cut_short", glb(triangleJson).substr(0, 200)},
        {"past_buffer", glb(withChange(triangleJson, "\"count\": 3", "\"count\": 4"))},
        {"no_such_mesh", glb(withChange(triangleJson, "\"mesh\": 0", "\"mesh\": 5"))},
        {"own_child", glb(withChange(triangleJson, "\"children\": [0]", "\"children\": [1]"))},
    };
    for (const auto& file : damaged)
        EXPECT_THAT([&] { loadModel(modelOf(file.first, file.second)); },
                    ThrowsMessage<FatalError>(HasSubstr(file.first + ".glb")));
    EXPECT_THAT([] { loadModel("props/none"); }, ThrowsMessage<FatalError>(HasSubstr("props/none.glb")));
    EXPECT_THAT([] { Picture("icons/none"); }, ThrowsMessage<FatalError>(HasSubstr("icons/none.png")));
    EXPECT_FALSE(Picture::find("icons/none"));
}

TEST_F(ModelAssetTest, APrefetchedModelLoadsAsItWouldHaveAndKeepsItsFaultsForTheLoad) {
    const std::string whole = modelOf("prefetched", glb(triangleJson));
    const std::string damaged = modelOf("damaged_prefetched", glb(triangleJson).substr(0, 200));
    // Asking twice must do no harm, and prefetching the damaged file must not throw: its error
    // waits for loadModel().
    prefetchModel(whole);
    prefetchModel(whole);
    prefetchModel(damaged);

    const ModelAsset& model = loadModel(whole);
    EXPECT_EQ(&loadModel(whole), &model);
    ASSERT_EQ(model.nodes.size(), 2u);
    // The flag comes first in the file but second here, because the loaded nodes start from the
    // scene's root, the pole.
    EXPECT_EQ(model.nodes[1].name, "flag");
    EXPECT_EQ(model.nodes[1].meshes.at(0).indices.size(), 3u);
    EXPECT_THAT([&] { loadModel(damaged); }, ThrowsMessage<FatalError>(HasSubstr("damaged_prefetched.glb")));
}

} // namespace
} // namespace redoubt
