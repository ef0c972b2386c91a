/*
 * Reads glTF models into the game's own meshes, nodes and clips, and keeps each under its name.
 * `loadModel` gives back a model it knows, takes over one that `prefetchModel` has queued, or
 * reads it on the spot. Queued models are read by a single worker thread, which shares only the
 * queue with the main thread, under a mutex, and hands each result over through a future. Errors
 * met while reading are ordinary exceptions; they pass through the future as well, and `loadModel`
 * turns them into a `FatalError` with the path.
 */
#include "platform/assets/model_asset.h"

#include <malloc.h>
#include <tiny_gltf.h>
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <map>
#include <mutex>
#include <numeric>
#include <thread>

#include "platform/assets/model_file.h"
#include "platform/core/error.h"
#include "platform/core/format.h"

namespace redoubt {
namespace {

// glTF's space is right-handed; mirroring x makes it the game's.
Vec3 mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}
// The mirror keeps turns about x and reverses those about y and z. glTF puts w last, where `Quat`
// takes it first.
Quat mirroredRotation(Vec4 xyzw) {
    return {xyzw.w, xyzw.x, -xyzw.y, -xyzw.z};
}

// The text ends up at the close of the message that `loadModel` throws, so it should read on from
// there.
void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

template <class Number>
Number numberAt(const unsigned char* bytes) {
    Number number;
    // Copied, since a number in a buffer need not be aligned for its type.
    std::memcpy(&number, bytes, sizeof number);
    return number;
}

// Numbers that the file leaves out keep their value from `vector`, and those past the fourth are
// ignored.
Vec4 vectorOr(const std::vector<double>& numbers, Vec4 vector) {
    for (int i = 0; i < std::min(int(numbers.size()), 4); ++i) vector[i] = float(numbers[i]);
    return vector;
}

/// The elements of one accessor, checked to lie inside their buffer.
class Elements {
public:
    // Holds a reference and a pointer into `file`, which must outlive it. `at` throws for an index
    // outside its list, such as the -1 of an accessor without a view.
    Elements(const tinygltf::Model& file, int index) : accessor_(file.accessors.at(index)) {
        const auto& view = file.bufferViews.at(accessor_.bufferView);
        const auto& buffer = file.buffers.at(view.buffer).data;
        width_ = tinygltf::GetNumComponentsInType(accessor_.type);
        numberSize_ = tinygltf::GetComponentSizeInBytes(accessor_.componentType);
        stride_ = accessor_.ByteStride(view);
        // tinygltf answers -1 for kinds that it does not know, and more than four numbers would
        // not fit a `Vec4`.
        require(width_ > 0 && width_ <= 4 && numberSize_ > 0 && stride_ > 0, "an accessor is of an unknown kind");
        // Each is held against the buffer first, as a huge count or offset could wrap round in the
        // next check and pass it. A count of 0 would wrap in `size() - 1`.
        require(size() > 0 && std::max({size(), view.byteOffset, accessor_.byteOffset}) <= buffer.size(),
                "an accessor lies outside its buffer");
        const std::size_t start = view.byteOffset + accessor_.byteOffset;
        // The last element needs its own bytes but not a full stride: three elements of 12 bytes,
        // 16 apart, take 2 * 16 + 12 = 44.
        require(start + (size() - 1) * stride_ + width_ * numberSize_ <= buffer.size(),
                "an accessor runs past its buffer");
        bytes_ = &buffer[start];
    }

    std::size_t size() const { return accessor_.count; }

    /// Whole numbers are read as fractions of their range, and a missing fourth number as 1.
    Vec4 vector(std::size_t index) const {
        require(index < size(), "an accessor is too short");
        Vec4 vector{0, 0, 0, 1};
        for (int i = 0; i < width_; ++i) {
            const unsigned char* number = bytes_ + index * stride_ + i * numberSize_;
            // For one byte the divisor is 256 - 1 = 255, so 51 reads as 0.2.
            vector[i] = accessor_.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT
                            ? numberAt<float>(number)
                            : float(wholeAt(number)) / float((1ull << 8 * numberSize_) - 1);
            require(std::isfinite(vector[i]), "a number is not finite");
        }
        return vector;
    }

    // For indices, which must not become fractions. The caller keeps `index` below `size()`.
    std::uint32_t whole(std::size_t index) const { return wholeAt(bytes_ + index * stride_); }

private:
    std::uint32_t wholeAt(const unsigned char* bytes) const {
        return numberSize_ == 1   ? *bytes
               : numberSize_ == 2 ? numberAt<std::uint16_t>(bytes)
                                  : numberAt<std::uint32_t>(bytes);
    }

    const tinygltf::Accessor& accessor_;
    const unsigned char* bytes_;
    int width_, numberSize_, stride_;
};

void readMaterial(const tinygltf::Model& file, const tinygltf::Material& material, MeshData& mesh) {
    const auto& surface = material.pbrMetallicRoughness;
    mesh.materialName = material.name;
    mesh.tint = vectorOr(surface.baseColorFactor, Color(1));
    mesh.unlit = material.extensions.contains("KHR_materials_unlit");
    // Cut-out materials, whose mode is MASK, count as transparent too.
    mesh.transparent = material.alphaMode != "OPAQUE";
    mesh.doubleSided = material.doubleSided;
    if (surface.baseColorTexture.index >= 0)
        mesh.picture = file.images.at(file.textures.at(surface.baseColorTexture.index).source).name;
}

/// Each corner faces the way of the triangles that it belongs to.
void deriveNormals(MeshData& mesh) {
    // A corner that belongs to no triangle, or whose triangles cancel out, ends with a sum of zero
    // and is given `worldUp`.
    std::vector<Vec3> sums(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t which) { return mesh.vertices[mesh.indices[i + which]].position; };
        // Left at its full length, twice the triangle's area, so that large triangles count for
        // more in the sum.
        const Vec3 outward = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        for (std::size_t which = 0; which < 3; ++which) sums[mesh.indices[i + which]] += outward;
    }
    // Not `unit`: the triangles of a gun's smallest screw still have a direction.
    for (std::size_t i = 0; i < sums.size(); ++i)
        mesh.vertices[i].normal = packNormal(glm::dot(sums[i], sums[i]) > 0 ? glm::normalize(sums[i]) : worldUp);
}

// Reads one primitive, which becomes one mesh. The order matters: positions set the number of
// vertices, the indices are checked against it, and only then are corners swapped and normals
// derived.
MeshData readMesh(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
    require(primitive.attributes.contains("POSITION"), "a mesh lacks positions");
    MeshData mesh;
    mesh.vertices.resize(Elements(file, primitive.attributes.at("POSITION")).size());
    const auto read = [&](const char* attribute, auto store) {
        if (!primitive.attributes.contains(attribute)) return;
        const Elements elements(file, primitive.attributes.at(attribute));
        // An attribute with fewer elements than there are positions throws in `vector`; any
        // surplus is ignored.
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) store(mesh.vertices[i], elements.vector(i));
    };
    read("POSITION", [&](auto& vertex, Vec3 value) { mesh.bounds.include(vertex.position = mirrored(value)); });
    read("NORMAL", [](auto& vertex, Vec3 value) { vertex.normal = packNormal(unit(mirrored(value))); });
    // Texture coordinates have a list of their own, which stays empty if the file has none.
    if (primitive.attributes.contains("TEXCOORD_0")) {
        const Elements uvs(file, primitive.attributes.at("TEXCOORD_0"));
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) mesh.uvs.emplace_back(uvs.vector(i));
    }
    read("COLOR_0", [](auto& vertex, Color value) { vertex.colour = packColour(value); });

    if (primitive.indices >= 0) {
        const Elements indices(file, primitive.indices);
        mesh.indices.reserve(indices.size());
        for (std::size_t i = 0; i < indices.size(); ++i) mesh.indices.push_back(indices.whole(i));
    } else {
        mesh.indices.resize(mesh.vertices.size());
        // Without indices, every three vertices in a row make a triangle.
        std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
    }
    // `max` needs a list that is not empty, which holds because `Elements` refuses a count of 0.
    require(mesh.indices.size() % 3 == 0 && std::ranges::max(mesh.indices) < mesh.vertices.size(),
            "a triangle lacks a corner");
    // The mirror turned each triangle inside out.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    // Has to follow the swap, since the order of the corners decides which way a derived normal
    // points.
    if (!primitive.attributes.contains("NORMAL")) deriveNormals(mesh);

    if (primitive.material >= 0) readMaterial(file, file.materials.at(primitive.material), mesh);
    return mesh;
}

ModelNode readNode(const tinygltf::Model& file, const tinygltf::Node& source, int parent) {
    Vec3 position = vectorOr(source.translation, Vec4(0)), scale = vectorOr(source.scale, Vec4(1));
    Vec4 rotation = vectorOr(source.rotation, {0, 0, 0, 1});
    // A matrix takes the place of the separate position, rotation and scale.
    if (source.matrix.size() == 16) {
        Quat turn;
        Vec3 skew;
        Vec4 perspective;
        glm::decompose(Mat4(glm::make_mat4(source.matrix.data())), scale, turn, position, skew, perspective);
        // Back in glTF's order, which `mirroredRotation` expects.
        rotation = {turn.x, turn.y, turn.z, turn.w};
    }
    // The scale is not mirrored: flipping x before and after scaling cancels out.
    ModelNode node{source.name, parent, mirrored(position), mirroredRotation(rotation), scale};
    if (source.mesh >= 0)
        for (const auto& primitive : file.meshes.at(source.mesh).primitives)
            node.meshes.push_back(readMesh(file, primitive));
    return node;
}

// Lists each node before its children. `parent` is a place in `nodes`, not in the file, and is -1
// for a root.
void readTree(const tinygltf::Model& file, int index, int parent, std::vector<ModelNode>& nodes) {
    // Nodes that lead back to themselves would recurse without end; this stops them once the list
    // is as long as the file's.
    require(nodes.size() < file.nodes.size(), "its nodes are not a tree");
    const int self = int(nodes.size());
    nodes.push_back(readNode(file, file.nodes.at(index), parent));
    for (const int child : file.nodes[index].children) readTree(file, child, self, nodes);
}

ClipData readClip(const tinygltf::Model& file, const tinygltf::Animation& animation) {
    ClipData clip{animation.name};
    for (const auto& channel : animation.channels) {
        // Tracks go by the node's name, so the channels for its position, rotation and scale come
        // together in one track.
        const std::string& node = file.nodes.at(channel.target_node).name;
        auto track = std::ranges::find(clip.tracks, node, &ClipData::Track::node);
        if (track == clip.tracks.end()) track = clip.tracks.insert(track, {node});

        const auto& sampler = animation.samplers.at(channel.sampler);
        const Elements times(file, sampler.input), values(file, sampler.output);
        // A spline keeps each value between its two tangents.
        const bool spline = sampler.interpolation == "CUBICSPLINE";
        const auto read = [&](auto& keys, auto convert) {
            for (std::size_t i = 0; i < times.size(); ++i) {
                keys.times.push_back(times.vector(i).x);
                // Key 2 of a spline is element 2 * 3 + 1 = 7. Its tangents, elements 6 and 8, are
                // dropped.
                keys.values.push_back(convert(values.vector(spline ? i * 3 + 1 : i)));
            }
            // The clip lasts until the latest key of the channels read here.
            clip.length = std::max(clip.length, keys.times.back());
        };
        // A channel with another target, such as morph weights, matches none of these and adds no
        // keys.
        if (channel.target_path == "translation") read(track->position, mirrored);
        if (channel.target_path == "rotation") read(track->rotation, mirroredRotation);
        if (channel.target_path == "scale") read(track->scale, [](Vec3 scale) { return scale; });
    }
    return clip;
}

/// The file's bytes are let go here, since the reader has copied what it needs: a place's are tens of mebibytes.
tinygltf::Model parse(const std::filesystem::path& path) {
    const auto bytes = readModelFile(path);
    tinygltf::TinyGLTF reader;
    // Pictures are assets of their own, which a model only names.
    reader.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model file;
    std::string error, warning;
    const bool parsed =
        reader.LoadBinaryFromMemory(&file, &error, &warning, bytes.data(), bytes.size(), path.parent_path());
    // `readModel` needs at least one scene to pick from.
    require(parsed && !file.scenes.empty(), "it is not a whole glTF file");
    return file;
}

ModelAsset readModel(std::string_view name, const std::filesystem::path& path) {
    const tinygltf::Model file = parse(path);
    ModelAsset model{std::string(name)};
    model.nodes.reserve(file.nodes.size());
    // The default scene is -1 when the file names none, and the first is then taken.
    for (const int root : file.scenes.at(std::max(file.defaultScene, 0)).nodes) readTree(file, root, -1, model.nodes);
    for (const auto& animation : file.animations) model.clips.push_back(readClip(file, animation));
    return model;
}

/// What a thread has freed stays with it, out of the main thread's reach, unless it is handed back.
void giveBackScratch() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Reads models one after another on a thread of its own, in the order asked. One at a time keeps the memory that
/// reading takes as small as it is on the main thread.
class Prefetcher {
public:
    Prefetcher() = default;
    Prefetcher(const Prefetcher&) = delete;

    // Lets the worker finish the model in hand. Tasks still waiting are dropped unread, which
    // leaves their futures with a broken promise.
    ~Prefetcher() {
        {
            // Without the lock, the flag could change between the worker's test and its sleep, and
            // the wake would be missed.
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (worker_.joinable()) worker_.join();
    }

    std::future<ModelAsset> add(std::string name, std::filesystem::path path) {
        // The task needs its own copy of the name, since the other is moved into the queue.
        Task task([name, path = std::move(path)] { return readModel(name, path); });
        // Taken now, because the task is about to be moved away.
        auto future = task.get_future();
        {
            const std::lock_guard lock(mutex_);
            waiting_.emplace_back(std::move(name), std::move(task));
            // The thread starts with the first request, so a program that prefetches nothing has
            // none.
            if (!worker_.joinable()) worker_ = std::thread(&Prefetcher::work, this);
        }
        wake_.notify_one();
        return future;
    }

    /// Reads it here and now if the thread has yet to begin it, rather than wait for those before it.
    void hurry(std::string_view name) {
        std::unique_lock lock(mutex_);
        // A task leaves the queue under the lock, either here or in `work`, so it is run just
        // once. If it is not found, the worker already has it and the caller waits on the future.
        const auto waiting = std::ranges::find(waiting_, name, &std::pair<std::string, Task>::first);
        if (waiting == waiting_.end()) return;
        Task task = std::move(waiting->second);
        waiting_.erase(waiting);
        // Unlocked for the reading, so that the worker can go on with other models meanwhile.
        lock.unlock();
        task();
    }

private:
    using Task = std::packaged_task<ModelAsset()>;

    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            // The test also covers wakes without a cause, and tasks queued while the worker was
            // busy.
            wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
            // Comes before the queue is looked at, so stopping does not wait for the models still
            // in it.
            if (stopping_) return;
            Task task = std::move(waiting_.front().second);
            waiting_.pop_front();
            lock.unlock();
            // An exception from the reading is kept in the future, so a damaged model does not end
            // the thread.
            task();
            giveBackScratch();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::string, Task>> waiting_;
    bool stopping_ = false;
    std::thread worker_;
};

struct Models {
    // A map does not move its entries, so references from `loadModel` stay good as more models are
    // added.
    std::map<std::string, ModelAsset, std::less<>> read;
    /// Only the main thread touches either list.
    std::map<std::string, std::future<ModelAsset>, std::less<>> coming;
    /// Last, so that it stops before the lists go.
    Prefetcher prefetcher;
};

Models& models() {
    static Models models;
    return models;
}

} // namespace

// A model that is read or on its way is not queued again. A failure stays unseen in the future
// until `loadModel` asks for that model.
void prefetchModel(std::string_view name) {
    Models& all = models();
    if (all.read.contains(name) || all.coming.contains(name)) return;
    all.coming.emplace(name, all.prefetcher.add(std::string(name), modelPath(name)));
}

const ModelAsset& loadModel(std::string_view name) {
    Models& all = models();
    if (const auto known = all.read.find(name); known != all.read.end()) return known->second;

    const auto coming = all.coming.find(name);
    const auto path = modelPath(name);
    try {
        if (coming == all.coming.end()) return all.read.emplace(name, readModel(name, path)).first->second;
        std::future<ModelAsset> reading = std::move(coming->second);
        // Off the list before `get`, which can throw and can be called only once, so no spent
        // future stays behind.
        all.coming.erase(coming);
        // Afterwards the model has been read here or is in the worker's hands, and `get` waits for
        // that one model at most.
        all.prefetcher.hurry(name);
        return all.read.emplace(name, reading.get()).first->second;
    } catch (const std::exception& failure) {
        throw FatalError(format("Cannot load the model {}: {}", path.string(), failure.what()));
    }
}

} // namespace redoubt
