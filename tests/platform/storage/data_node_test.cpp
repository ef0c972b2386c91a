/*
 * Parses small YAML texts and reads them back through typed look-ups, first with sound values,
 * then with faults whose messages must begin with the file and line. Folders go through real
 * files, since their order and the choice of the reported fault depend on file names.
 */
#include "platform/storage/data_node.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/core/format.h"
#include "platform/core/resources.h"
#include "platform/storage/files.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

TEST(DataNode, ReadsTypedValuesAndKeepsDefaults) {
    const auto node = DataNode::parse(
        "name: Rifle\nat: [1, 2.5, -3]\ntint: '#ff000080'\ncosts: [0, 200]\nauto: true\nkind: b\n", "gun.yaml");
    EXPECT_EQ(node.get<std::string>("name"), "Rifle");
    EXPECT_EQ(node.get<Vec3>("at"), Vec3(1, 2.5f, -3));
    // The last two digits are the alpha: hexadecimal 80 is 128 of 255, about 0.502, hence the
    // tolerance.
    EXPECT_NEAR(node.get<Color>("tint").a, 0.5f, 0.01f);
    EXPECT_THAT(node.get<std::vector<int>>("costs"), ElementsAre(0, 200));
    EXPECT_TRUE(node.get("auto", false));
    // The default stands in only for a missing key; auto above keeps the value it was given.
    EXPECT_EQ(node.get("price", 7), 7);
    EXPECT_EQ(node["kind"].oneOf<int>({{"a", 1}, {"b", 2}}), 2);
    EXPECT_EQ(node.entries()[1].key(), "at");
    // A missing list reads as an empty one and is no fault.
    EXPECT_TRUE(node.list("waves").empty());
}

TEST(DataNode, ErrorsNameTheFileTheLineAndWhatWasExpected) {
    const std::pair<const char*, const char*> faults[] = {
        {"guns:\n- price: 1\n- price: 1.5\n", "gun.yaml:3: price: expected a whole number"},
        {"guns:\n- price: 1\n- price:\n\n", "gun.yaml:3: price: expected a whole number"},
        {"guns:\n- price: 1\n- at: [0, 0, 0]\n", "gun.yaml:3: expected the key \"price\""},
        {"guns:\n- price: 1\n  prise: 2\n", "gun.yaml:3: prise: unknown key; expected one of price, at"},
        {"guns:\n- price: 1\n  price: 2\n", "gun.yaml:3: price: is given twice"},
        {"guns:\n- price: 1\n  at: [1, 2]\n", "gun.yaml:3: at: expected [x, y, z]"},
        {"guns:\n- price: 1\n  at: [1, 2, nan]\n", "gun.yaml:3: expected a number"},
        {"\nguns: 3\n", "gun.yaml:2: guns: expected a list"},
        {"guns:\n- price: 1\n- price: ]\n", "gun.yaml:3: "},
        {"guns: &all [*all]\n", "gun.yaml:1: nested too deeply"},
    };
    for (const auto& [text, message] : faults) {
        // Parsing is inside the function too, so that faults of syntax and of content are caught
        // alike.
        const auto read = [text = text] {
            for (const DataNode& gun : DataNode::parse(text, "gun.yaml").list("guns")) {
                // Without this the row with "prise" would pass, since its price is there and "at"
                // has a default.
                gun.allowOnly({"price", "at"});
                gun.get<int>("price");
                // The default covers a missing "at" but not a malformed one, such as the list of
                // two numbers.
                gun.get("at", Vec3());
            }
        };
        EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::StartsWith(message))) << text;
    }
    EXPECT_THROW(DataNode::load("no/such/file"), DataError);
}

TEST(DataNode, AFolderIsReadInTheOrderOfItsNamesAndItsFirstFaultIsTold) {
    // The process number keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / format("redoubt-data-{}", getpid());
    for (const auto& [name, text] : {std::pair{"b", "n: 2\n"}, {"a", "n: 1\n"}, {"d", "n: ]\n"}, {"c", "n: [\n"}})
        ASSERT_TRUE(writeFile(folder / format("{}.yaml", name), text));
    // loadFolder takes a path relative to the data folder, so the temporary one is expressed from
    // there.
    const std::string relative = std::filesystem::relative(folder, dataPath("")).string();
    EXPECT_THAT([&] { DataNode::loadFolder(relative); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("/c.yaml:")));

    // With the faulty files gone, a is read before b although b was written first.
    for (const char* name : {"c", "d"}) std::filesystem::remove(folder / format("{}.yaml", name));
    std::vector<int> numbers;
    for (const DataNode& file : DataNode::loadFolder(relative)) numbers.push_back(file.get<int>("n"));
    EXPECT_THAT(numbers, ElementsAre(1, 2));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace redoubt
