/*
 * Builds the tree of parts, finds parts in it and saves the finished model. Saving takes the model
 * by value, so shading alters only that copy, and the writer then stores the shaded colours. A
 * single mesh is wrapped in a model of one part and goes the same way.
 */
#include "kit/model.h"

#include <stdexcept>

#include "kit/gltf_writer.h"
#include "kit/shading.h"
#include "oven/oven.h"

namespace art {
namespace {

// Lists a parent before its children. The pointers stay good while parts are added, as a std::list
// does not move its elements.
void collect(std::list<Part>& parts, std::vector<Part*>& all) {
    for (Part& part : parts) {
        all.push_back(&part);
        collect(part.children, all);
    }
}

std::vector<Part*> everyPart(Model& model) {
    std::vector<Part*> all;
    collect(model.parts, all);
    return all;
}

} // namespace

Part& Part::part(const std::string& childName, Vec3 childPivot, Mesh childMesh) {
    return children.emplace_back(Part{childName, childPivot, {}, std::move(childMesh)});
}

Part& Part::marker(const std::string& childName, Vec3 position, Vec3 childAngles) {
    return children.emplace_back(Part{childName, position, childAngles});
}

Part& Part::operator+=(const Mesh& more) {
    mesh += more;
    return *this;
}

Part& Model::part(const std::string& name, Vec3 pivot, Mesh mesh) {
    return parts.emplace_back(Part{name, pivot, {}, std::move(mesh)});
}

Part& Model::operator[](const std::string& name) {
    // If several parts share the name, the first in depth-first order is returned.
    for (Part* part : everyPart(*this))
        if (part->name == name) return *part;
    throw std::invalid_argument("the model has no part named " + name);
}

Clip& Model::clip(const std::string& name, float seconds) {
    return clips.emplace_back(Clip{name, seconds});
}

void save(Oven& oven, const std::string& name, Model model) {
    std::vector<Mesh*> meshes;
    for (Part* part : everyPart(model)) meshes.push_back(&part->mesh);
    if (model.shading.partsApart) {
        // Only the meshes passed in one call can darken each other, so separate calls keep the
        // parts apart.
        for (Mesh* mesh : meshes) shade({mesh}, model.shading);
    } else {
        shade(meshes, model.shading);
    }
    writeGltf(model, name, oven.output("models/" + name + ".glb.gz"));
}

void save(Oven& oven, const std::string& name, Mesh mesh, Shading shading) {
    Model model{.shading = shading};
    model.part("body", {}, std::move(mesh));
    save(oven, name, std::move(model));
}

} // namespace art
