/*
 * Holds an animal's settings and copies them from another marker.
 */
#include "battle/stage/animal_meta_inspector.h"

#include "platform/scene/scene_object.h"

namespace redoubt {

void AnimalMetaInspector::onAlive() {
    animalTransform = object();
}

void AnimalMetaInspector::CopyIt(const AnimalMetaInspector& source) {
    // Starting from a fresh model leaves nothing of the old one behind.
    AnimalModelMeta fresh;
    fresh.CopyMeta(source.model);
    model = fresh;
    stopPoint = source.stopPoint;
    path = source.path;
    destinationPt = source.destinationPt;
    // Points at the source's object, replacing the own object set in onAlive.
    animalTransform = source.object();
}

} // namespace redoubt
