#pragma once

#include <list>
#include <string>

#include "kit/clip.h"
#include "kit/mesh.h"

namespace art {

class Oven;

/// A named rigid piece that turns about its pivot. Meshes, pivots and angles are all given in the space of the
/// whole model at rest, however deep the part is in the tree.
struct Part {
    std::string name;
    Vec3 pivot;
    /// Which way the part's own axes point. It does not turn the mesh.
    Vec3 angles;
    Mesh mesh;
    std::list<Part> children;

    Part& part(const std::string& childName, Vec3 childPivot = {}, Mesh childMesh = {});
    /// A child with nothing to draw: a muzzle, a seat, a grip.
    Part& marker(const std::string& childName, Vec3 position, Vec3 childAngles = {});
    Part& operator+=(const Mesh& more);
};

/// What is baked into a model's colours as it is saved.
struct Shading {
    /// How dark a wholly enclosed corner gets; 0 turns occlusion off.
    float occlusion = 0.5f;
    /// How far away a surface still darkens another, in metres; 0 chooses by the model's size.
    float reach = 0;
    /// Whether the model stands on a floor at y = 0, which then darkens it too.
    bool onGround = false;
    /// Whether each part is shaded as if the others were not there.
    bool partsApart = false;
    /// How much lighter or darker one plane may be than the next.
    float variation = 0.025f;
    /// What lies flatter on a surface than this, such as paving or a wheel rut, does not darken it.
    float clearance = 0;
};

/// A tree of parts and the clips that move them.
struct Model {
    std::list<Part> parts;
    std::list<Clip> clips;
    Shading shading;
    /// False for colliders, which are saved without their colours.
    bool isDrawn = true;

    /// Adds a part at the top of the tree.
    Part& part(const std::string& name, Vec3 pivot = {}, Mesh mesh = {});
    /// Finds a part at any depth, and throws if there is none.
    Part& operator[](const std::string& name);
    Clip& clip(const std::string& name, float seconds);
};

/// Shades the model and writes it under its asset name, such as "props/crate".
void save(Oven& oven, const std::string& name, Model model);
/// The same for a model of one part, which is named "body".
void save(Oven& oven, const std::string& name, Mesh mesh, Shading shading = {});

} // namespace art
