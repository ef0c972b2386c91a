/*
 * Turns a model into a glTF scene and saves it gzipped. Writer first walks the tree of parts,
 * storing each mesh and rest pose, and then the clips, which look those poses up by part name; the
 * other order would find no parts. Numbers go through addAccessor into one shared buffer, and
 * nodes, meshes and animations refer to them and to each other by index.
 */
#include "kit/gltf_writer.h"

#include <tiny_gltf.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

// glTF is right-handed and the game is not, so x is mirrored here and again by the game's loader.
std::array<float, 3> mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}
// A mirror across x reverses turns about y and z but leaves those about x as they are.
std::array<float, 4> mirrored(Rotation r) {
    return {r.axis.x, -r.axis.y, -r.axis.z, r.w};
}

template <class Target, class Values>
void append(std::vector<Target>& list, const Values& values) {
    list.insert(list.end(), values.begin(), values.end());
}

template <class T>
int addTo(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

struct Pose {
    Vec3 position;
    Rotation rotation;

    Vec3 toLocal(Vec3 point) const { return rotation.inverse() * (point - position); }
};

void writePacked(const std::string& path, std::string_view bytes) {
    gzFile file = gzopen(path.c_str(), "wb");
    const bool written = gzfwrite(bytes.data(), bytes.size(), 1, file) == 1;
    // The file is closed first, so that the handle is released even after a failed write. Closing
    // also flushes what is left, so its result counts too. A file that did not open makes both
    // calls fail and ends here as well.
    if (gzclose(file) != Z_OK || !written) throw std::runtime_error("cannot write " + path);
}

std::uint8_t asByte(float share) {
    return static_cast<std::uint8_t>(std::lround(saturate(share) * 255));
}

/// The faces of one part that share a material, as indexed triangles. Without normals they are shaded flat.
struct Surface {
    std::vector<float> positions, uvs;
    std::vector<std::uint8_t> colours;
    std::vector<std::uint32_t> indices;

    void add(const Face& face, const Pose& pose) {
        // A face whose normal is zero adds nothing, so a surface may end up without indices.
        // addMesh looks out for that.
        if (face.normal() == Vec3{}) return;
        const auto first = static_cast<std::uint32_t>(positions.size() / 3);
        for (const auto& [position, colour, uv] : face.corners) {
            append(positions, mirrored(pose.toLocal(position)));
            append(colours, std::array{asByte(colour.r), asByte(colour.g), asByte(colour.b), asByte(colour.a)});
            append(uvs, std::array{uv.x, uv.y});
        }
        // Fans out from the first corner, so the face must be convex. The order is reversed,
        // because mirroring x would otherwise show the back: a square gives 0 2 1 and 0 3 2.
        for (std::uint32_t i = 2; i < face.corners.size(); ++i)
            append(indices, std::array{first, first + i, first + i - 1});
    }

    /// Keeps the shape alone, with one corner for each point.
    void strip() {
        // Numbers the points in the order in which they first appear, so the size of the map
        // before an insertion is the index of the new point. Only exactly equal points merge: a
        // box of six separate squares goes from 24 points to 8.
        std::map<std::array<float, 3>, std::uint32_t> known;
        std::vector<float> points;
        for (std::uint32_t& index : indices) {
            const std::array point{positions[3 * index], positions[3 * index + 1], positions[3 * index + 2]};
            const auto [entry, isNew] = known.emplace(point, known.size());
            if (isNew) append(points, point);
            index = entry->second;
        }
        // The loop reads the old positions through the old indices, so they can be replaced only
        // after it.
        positions = std::move(points);
        colours.clear();
    }
};

/// The moments at which a track is stored, such that straight blends between them follow its easing.
std::vector<float> sampleTimes(const Clip::Track& track, float seconds) {
    constexpr float easedSamplesPerSecond = 60, degreesPerSample = 30, instant = 0.001f;
    // A set keeps the times rising and free of duplicates, as glTF demands of an animation's
    // input. Both ends of the clip are always in it.
    std::set<float> times{0, seconds};
    for (std::size_t i = 0; i < track.keys.size(); ++i) {
        // The first key is compared with itself, so it adds its own time and nothing else.
        const Key &key = track.keys[i], &before = track.keys[i > 0 ? i - 1 : 0];
        times.insert(key.time);
        if (key.value == before.value) continue;
        if (key.ease == Ease::step || key.time == before.time) {
            // A jump needs a sample just before it that still has the old value. Without one, the
            // blend would creep from the previous sample to the new value.
            times.insert(key.time - instant);
            continue;
        }
        // A straight blend needs no samples between its keys. A curved one gets 60 a second but at
        // most 12 steps: 0.125 seconds give 7.5, rounded up to 8, and half a second gives 12
        // instead of 30.
        float steps = key.ease == Ease::linear ? 1 : std::min((key.time - before.time) * easedSamplesPerSecond, 12.f);
        if (track.channel == Clip::Channel::turn)
            steps = std::max(steps, length(key.value - before.value) / degreesPerSample);
        steps = std::ceil(steps);
        for (float step = 1; step < steps; ++step) times.insert(mix(before.time, key.time, step / steps));
    }
    // Drops what falls outside the clip, such as the moment before a jump at 0. A key past the end
    // still shapes the values before it, as valueAt works from the keys and not from these times.
    return {times.lower_bound(0), times.upper_bound(seconds)};
}

class Writer {
public:
    Writer(const Model& model, std::string assetName) : model_(model), assetName_(std::move(assetName)) {
        file_.asset.version = "2.0";
        file_.buffers.emplace_back();
    }

    void write(const std::string& path) {
        tinygltf::Scene scene;
        for (const Part& part : model_.parts) scene.nodes.push_back(addNode(part, {}));
        file_.defaultScene = addTo(file_.scenes, scene);
        for (const Clip& clip : model_.clips) addClip(clip);

        tinygltf::TinyGLTF library;
        // Pictures are only referred to by their paths, so the library needs no means of writing
        // them.
        library.SetImageWriter(nullptr, nullptr);
        std::ostringstream bytes;
        if (!library.WriteGltfSceneToStream(&file_, bytes, false, true))
            throw std::runtime_error("cannot encode " + path);
        writePacked(path, bytes.view());
    }

private:
    // The node made for a part, and its rest pose relative to its parent. The pose is kept
    // unmirrored, so that a clip's values can be combined with it before both are mirrored
    // together.
    struct Joint {
        int node;
        Pose rest;
    };

    template <class T>
    int addAccessor(const std::vector<T>& values, int type) {
        auto& bytes = file_.buffers[0].data;
        // Rounds up to a multiple of four, so 5 bytes become 8 while 8 stay 8. The offset below
        // must be read after this.
        bytes.resize((bytes.size() + 3) / 4 * 4); // Numbers must be aligned.
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = bytes.size();
        view.byteLength = values.size() * sizeof(T);
        const auto* data = reinterpret_cast<const unsigned char*>(values.data());
        bytes.insert(bytes.end(), data, data + view.byteLength);

        const std::size_t width = tinygltf::GetNumComponentsInType(type);
        tinygltf::Accessor accessor;
        accessor.bufferView = addTo(file_.bufferViews, view);
        accessor.componentType = std::is_same_v<T, float> ? TINYGLTF_COMPONENT_TYPE_FLOAT
                                 : sizeof(T) == 4         ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT
                                 : sizeof(T) == 2         ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT
                                                          : TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
        // Single bytes hold colours, which a reader is to take as shares of 255.
        accessor.normalized = sizeof(T) == 1;
        accessor.type = type;
        accessor.count = values.size() / width;
        // The first element starts off both bounds, so `values` must not be empty. Callers see to
        // it: addMesh skips surfaces without indices, and a track has at least one time.
        accessor.minValues.assign(values.begin(), values.begin() + width);
        accessor.maxValues = accessor.minValues;
        // Components lie one after another, so with a width of 3 the value at 4 is the y of the
        // second element.
        for (std::size_t i = 0; i < values.size(); ++i) {
            accessor.minValues[i % width] = std::min<double>(accessor.minValues[i % width], values[i]);
            accessor.maxValues[i % width] = std::max<double>(accessor.maxValues[i % width], values[i]);
        }
        return addTo(file_.accessors, accessor);
    }

    int addIndices(const std::vector<std::uint32_t>& indices) {
        // Indices take two bytes each where they fit. 65535 itself does not count as fitting,
        // since glTF bars the highest value of an index type; 65534 is the last that does.
        if (std::ranges::max(indices) >= UINT16_MAX) return addAccessor(indices, TINYGLTF_TYPE_SCALAR);
        return addAccessor(std::vector<std::uint16_t>(indices.begin(), indices.end()), TINYGLTF_TYPE_SCALAR);
    }

    int addTexture(const std::string& picture) {
        tinygltf::Image image;
        image.name = picture;
        // Climbs one folder for each slash in the asset name and one more for the folder of
        // models: "props/crate" gives "../../pictures/".
        for (auto depth = std::ranges::count(assetName_, '/'); depth >= 0; --depth) image.uri += "../";
        image.uri += "pictures/" + picture + ".png";
        tinygltf::Texture texture;
        texture.source = addTo(file_.images, image);
        return addTo(file_.textures, texture);
    }

    // Stores each distinct material once. `materials_` and the file's own list grow in step, so an
    // index into one is valid in the other, which addMesh needs when it looks up the picture.
    int materialIndex(const Material& material) {
        const auto known = std::ranges::find(materials_, material);
        if (known != materials_.end()) return static_cast<int>(known - materials_.begin());
        materials_.push_back(material);

        tinygltf::Material stored;
        // glTF takes a material for full metal unless told otherwise.
        stored.pbrMetallicRoughness.metallicFactor = 0;
        if (material.transparent) stored.alphaMode = "BLEND";
        if (material.unlit) {
            // Assigned and not appended, so that the name is listed once however many materials
            // are unlit.
            file_.extensionsUsed = {"KHR_materials_unlit"};
            stored.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object());
        }
        if (!material.picture.empty())
            stored.pbrMetallicRoughness.baseColorTexture.index = addTexture(material.picture);
        return addTo(file_.materials, stored);
    }

    int addMesh(const Mesh& mesh, const Pose& pose) {
        // A glTF primitive has a single material, so the faces are sorted into one surface for
        // each.
        std::map<int, Surface> surfaces;
        for (const Face& face : mesh.faces) surfaces[materialIndex(face.material)].add(face, pose);

        tinygltf::Mesh stored;
        for (auto& [material, surface] : surfaces) {
            if (surface.indices.empty()) continue;
            // This renumbers the indices, so it must come before they are stored.
            if (!model_.isDrawn) surface.strip();
            tinygltf::Primitive& primitive = stored.primitives.emplace_back();
            primitive.mode = TINYGLTF_MODE_TRIANGLES;
            primitive.material = material;
            primitive.indices = addIndices(surface.indices);
            primitive.attributes["POSITION"] = addAccessor(surface.positions, TINYGLTF_TYPE_VEC3);
            if (!model_.isDrawn) continue;
            primitive.attributes["COLOR_0"] = addAccessor(surface.colours, TINYGLTF_TYPE_VEC4);
            if (!materials_[material].picture.empty())
                primitive.attributes["TEXCOORD_0"] = addAccessor(surface.uvs, TINYGLTF_TYPE_VEC2);
        }
        // -1 is the library's mark for a node without a mesh, as a marker is.
        return stored.primitives.empty() ? -1 : addTo(file_.meshes, stored);
    }

    int addNode(const Part& part, const Pose& parent) {
        const Pose pose{part.pivot, Rotation::fromAngles(part.angles)};
        // Parts are given in the space of the model but nodes in that of their parent. With no
        // angles, a pivot at height 3 under a parent at height 1 is stored at height 2.
        const Pose local{parent.toLocal(pose.position), parent.rotation.inverse() * pose.rotation};
        tinygltf::Node node;
        node.name = part.name;
        append(node.translation, mirrored(local.position));
        append(node.rotation, mirrored(local.rotation));
        node.mesh = addMesh(part.mesh, pose);
        const int index = addTo(file_.nodes, node);
        joints_.insert({part.name, {index, local}});
        for (const Part& child : part.children) {
            // Adding a child can move the list of nodes in memory, so the parent is looked up by
            // its index afterwards and no reference to it is held meanwhile.
            const int childIndex = addNode(child, pose);
            file_.nodes[index].children.push_back(childIndex);
        }
        return index;
    }

    int addValues(const Clip::Track& track, const std::vector<float>& times, const Pose& rest) {
        std::vector<float> values;
        for (float time : times) {
            const Vec3 value = valueAt(track.keys, time);
            switch (track.channel) {
                // An animated value replaces that of the node, so the rest pose has to be part of
                // it. The turn is multiplied on the right and so happens about the part's own
                // axes. Nodes store no scale, so a scale of 1 means rest.
                case Clip::Channel::move: append(values, mirrored(rest.position + value)); break;
                case Clip::Channel::turn: append(values, mirrored(rest.rotation * Rotation::fromAngles(value))); break;
                case Clip::Channel::scale: append(values, std::array{value.x, value.y, value.z}); break;
            }
        }
        return addAccessor(values, track.channel == Clip::Channel::turn ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
    }

    void addClip(const Clip& clip) {
        // In the order of Clip::Channel, whose values index this list.
        constexpr std::array channelNames{"translation", "rotation", "scale"};
        const std::string where = assetName_ + ", clip " + clip.name;
        if (clip.tracks.empty()) throw std::invalid_argument(where + ": it moves nothing");
        tinygltf::Animation animation;
        animation.name = clip.name;
        for (const Clip::Track& track : clip.tracks) {
            if (joints_.count(track.part) != 1)
                throw std::invalid_argument(where + ": needs exactly one part named " + track.part);
            const Joint& joint = joints_.find(track.part)->second;
            const std::vector<float> times = sampleTimes(track, clip.seconds);
            tinygltf::AnimationSampler sampler;
            sampler.input = addAccessor(times, TINYGLTF_TYPE_SCALAR);
            sampler.output = addValues(track, times, joint.rest);
            tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
            channel.sampler = addTo(animation.samplers, sampler);
            channel.target_node = joint.node;
            channel.target_path = channelNames[static_cast<int>(track.channel)];
        }
        file_.animations.push_back(animation);
    }

    // Held by reference, so the model must outlive the writer.
    const Model& model_;
    std::string assetName_;
    tinygltf::Model file_;
    std::vector<Material> materials_;
    // Allows repeated names, since parts may share one as long as no clip asks for it. addClip
    // throws if one does.
    std::multimap<std::string, Joint> joints_;
};

} // namespace

void writeGltf(const Model& model, const std::string& assetName, const std::string& path) {
    Writer(model, assetName).write(path);
}

} // namespace art
