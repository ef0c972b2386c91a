// The wild animals of the highland.

#include "kit/kit.h"
#include "models/parts/quadruped.h"

namespace art {
namespace {

using namespace palette;

// Features are given on the right side, from the root of the head.

Mesh eyes(Vec3 at, Colour colour = black) {
    // Only the right eye is placed; mirroring across x = 0 gives the left one.
    return sphere(0.018f, colour, 5).at(at).mirrored();
}

// The ear is widest a little below the middle: a width of 0.09 gives radii of 0.027, 0.045 and
// 0.0072 from root to tip. Faces whose normal points forward by more than 0.4 take the paler mix,
// which makes the hollow of the ear.
Mesh ears(Vec3 root, Vec3 tip, float width, Colour coat) {
    const Mesh ear = sweep({root, mix(root, tip, 0.45f), tip}, {width * 0.3f, width / 2, width * 0.08f}, coat, 4);
    return ear.paintedBy([&](Vec3, Vec3 normal, Colour) { return normal.z > 0.4f ? mix(coat, furCream, 0.5f) : coat; })
        .mirrored();
}

/// A head whose muzzle, from `from` forward, and whose throat are of another colour.
Mesh muzzled(const std::vector<Girth>& girths, Colour coat, float from, Colour muzzle) {
    // Both tests work in the head's own space, so the paint has to go on before the head is moved
    // to its root. The second test catches faces turned steeply down anywhere along the head,
    // which carries the muzzle's colour back under the jaw.
    return skinOver(girths, coat).paintedBy([&](Vec3 at, Vec3 normal, Colour) {
        return at.z > from || normal.y < -0.6f ? muzzle : coat;
    });
}

// Builds the neck in the animal's space from roots that must already be set, so callers do not
// move the result as they do heads and tails. The two roots must differ, since their difference is
// normalised.
Mesh neckOf(const Quadruped& animal, float rootRadius, float headRadius, Colour colour, Colour throat) {
    const Vec3 from = animal.neckRoot, to = animal.headRoot, along = normalised(to - from);
    // The path starts 0.7 of the root radius behind the root, and thinner, to bury that end in the
    // trunk, and runs 0.03 past the head's root to leave no gap. All points have x = 0, so the
    // scaling narrows the neck without shifting it. For a unit normal the throat test peaks at
    // 1.41, halfway between forward and down; straight forward or straight down gives 1 and keeps
    // the neck's colour.
    return sweep({from - along * rootRadius * 0.7f, from, mix(from, to, 0.5f), to + along * 0.03f},
                 {rootRadius * 0.6f, rootRadius, mix(rootRadius, headRadius, 0.55f), headRadius}, colour, 8)
        .scaled(0.85f, 1, 1)
        .paintedBy([&](Vec3, Vec3 normal, Colour) { return normal.z - normal.y > 1.05f ? throat : colour; });
}

// Builds the right antler about the head's root. Mirroring comes last, so whatever is added to
// `antler` before it appears on both sides.
Mesh antlers() {
    const Points beam{{0.04f, 0.08f, 0.02f},
                      {0.14f, 0.24f, -0.06f},
                      {0.28f, 0.42f, -0.14f},
                      {0.32f, 0.62f, -0.12f},
                      {0.25f, 0.8f, -0.03f}};
    Mesh antler = sweep(beam, {0.026f, 0.024f, 0.021f, 0.017f, 0.005f}, bone, 5);
    // The middle point has covered about 0.6 of the reach sideways and forward but 0.35 of the
    // rise, so a tine leaves the beam flat and then curves up. A reach of (0.03, 0.15, 0.2) passes
    // through (0.018, 0.0525, 0.13).
    const auto tine = [&](Vec3 from, Vec3 reach) {
        antler +=
            sweep({from, from + reach * Vec3{0.6f, 0.35f, 0.65f}, from + reach}, {0.017f, 0.014f, 0.004f}, bone, 4);
    };
    // Tines take their roots from the beam's own points, so they stay attached if the beam is
    // reshaped. This one starts at (0.08, 0.144, -0.012).
    tine(mix(beam[0], beam[1], 0.4f), {0.03f, 0.15f, 0.2f});
    tine(mix(beam[1], beam[2], 0.5f), {0.03f, 0.17f, 0.2f});
    tine(mix(beam[2], beam[3], 0.6f), {-0.03f, 0.16f, 0.17f});
    tine(beam[3], {0.08f, 0.16f, -0.1f});
    return antler.mirrored();
}

// The animals are all made in the same steps: the measurements first, then the neck, which reads
// the roots out of them, then head and tail, which are built about the origin and moved to their
// roots.
Quadruped deer() {
    const Colour coat = mix(furTawny, terracotta, 0.5f);
    // Trunk rows run from rump to chest, each with its z, the height of its middle, its width and
    // its depth. Each leg is given on the right side as four points from the body down to y = 0,
    // with a thickness for each. Designated initialisers have to keep the order in which the
    // fields are declared; fields left out keep their defaults.
    Quadruped a{
        .coat = coat,
        .belly = furCream,
        .back = coat.shade(0.75f),
        .shanks = furBrown,
        .feet = furBlack,
        .trunk = {{-0.7f, 1.02f, 0.14f, 0.18f},
                  {-0.58f, 0.98f, 0.34f, 0.4f},
                  {-0.25f, 0.97f, 0.36f, 0.39f},
                  {0.08f, 0.93f, 0.41f, 0.48f},
                  {0.42f, 0.95f, 0.36f, 0.52f},
                  {0.62f, 0.97f, 0.2f, 0.3f}},
        .foreLeg = {{{{0.13f, 0.95f, 0.45f}, {0.13f, 0.69f, 0.35f}, {0.13f, 0.37f, 0.4f}, {0.13f, 0, 0.4f}}},
                    {0.11f, 0.065f, 0.036f, 0.027f}},
        .hindLeg = {{{{0.12f, 0.98f, -0.5f}, {0.12f, 0.69f, -0.38f}, {0.12f, 0.44f, -0.6f}, {0.12f, 0, -0.54f}}},
                    {0.165f, 0.09f, 0.04f, 0.027f}},
        .neckRoot = {0, 1, 0.47f},
        .headRoot = {0, 1.5f, 0.8f},
        .tailRoot = {0, 1.1f, -0.66f},
        .stoop = 100};
    a.neck = neckOf(a, 0.2f, 0.095f, mix(coat, furBrown, 0.5f), furCream);
    // Everything on the head shares one space with its origin at the head's root, so the single
    // move at the end carries skull, nose, eyes, ears and antlers together.
    a.head = (muzzled({{-0.08f, 0.02f, 0.1f, 0.11f},
                       {0.02f, 0.02f, 0.18f, 0.2f},
                       {0.13f, 0, 0.15f, 0.16f},
                       {0.24f, -0.045f, 0.095f, 0.105f},
                       {0.31f, -0.065f, 0.075f, 0.08f}},
                      coat, 0.25f, furCream) +
              box({0.055f, 0.04f, 0.03f}, black, 0.01f).at(0, -0.05f, 0.315f) + eyes({0.07f, 0.04f, 0.1f}) +
              ears({0.06f, 0.07f, -0.03f}, {0.22f, 0.17f, -0.06f}, 0.09f, coat) + antlers())
                 .at(a.headRoot);
    // The path starts at the origin, which the move puts on the tail's root. The tail is thickest
    // at its middle point, 0.06, and narrows to 0.015 at the tip.
    a.tail = sweep({{}, {0, -0.07f, -0.07f}, {0, -0.2f, -0.09f}}, {0.035f, 0.06f, 0.015f}, furCream, 5).at(a.tailRoot);
    return a;
}

Quadruped goat() {
    const Colour coat = mix(furCream, driftwood, 0.25f), horn = mix(driftwood, furBrown, 0.6f);
    Quadruped a{
        .coat = coat,
        .belly = furCream,
        .back = driftwood,
        .shanks = furBrown,
        .feet = furBlack,
        .trunk = {{-0.53f, 0.72f, 0.14f, 0.18f},
                  {-0.43f, 0.68f, 0.32f, 0.36f},
                  {-0.18f, 0.64f, 0.39f, 0.42f},
                  {0.08f, 0.63f, 0.4f, 0.45f},
                  {0.32f, 0.66f, 0.34f, 0.47f},
                  {0.48f, 0.67f, 0.2f, 0.28f}},
        .foreLeg = {{{{0.12f, 0.67f, 0.33f}, {0.12f, 0.47f, 0.25f}, {0.12f, 0.25f, 0.3f}, {0.12f, 0, 0.3f}}},
                    {0.105f, 0.068f, 0.04f, 0.029f}},
        .hindLeg = {{{{0.11f, 0.68f, -0.36f}, {0.11f, 0.47f, -0.27f}, {0.11f, 0.29f, -0.44f}, {0.11f, 0, -0.4f}}},
                    {0.14f, 0.085f, 0.04f, 0.029f}},
        .neckRoot = {0, 0.71f, 0.36f},
        .headRoot = {0, 1.03f, 0.6f},
        .tailRoot = {0, 0.8f, -0.49f},
        .stoop = 95};
    a.neck = neckOf(a, 0.18f, 0.09f, coat, furCream);
    // The right horn rises to y = 0.38 while sweeping back, then drops to 0.2 at z = -0.45,
    // thinning from 0.04 to 0.006.
    const Mesh horns = sweep({{0.04f, 0.07f, 0.05f},
                              {0.06f, 0.22f, 0.01f},
                              {0.09f, 0.34f, -0.1f},
                              {0.13f, 0.38f, -0.25f},
                              {0.17f, 0.32f, -0.39f},
                              {0.19f, 0.2f, -0.45f}},
                             {0.04f, 0.04f, 0.035f, 0.028f, 0.019f, 0.006f}, horn, 5)
                           .mottled(0.1f)
                           .mirrored();
    // The last tube is the beard. It starts at y = -0.1, just inside the jaw, whose underside is
    // at about -0.11 at that z, so no gap shows.
    a.head = (muzzled({{-0.07f, 0.02f, 0.1f, 0.11f},
                       {0.02f, 0.015f, 0.17f, 0.19f},
                       {0.12f, -0.02f, 0.14f, 0.16f},
                       {0.24f, -0.09f, 0.08f, 0.09f}},
                      coat, 0.13f, driftwood) +
              box({0.045f, 0.03f, 0.025f}, black).at(0, -0.075f, 0.243f) + eyes({0.068f, 0.03f, 0.085f}) +
              ears({0.07f, 0.04f, -0.02f}, {0.2f, 0.04f, -0.04f}, 0.065f, coat) + horns +
              taperedTube({0, -0.1f, 0.16f}, {0, -0.27f, 0.13f}, 0.04f, 0.008f, furBrown, 5))
                 .at(a.headRoot);
    // Unlike the other tails, this one points up, rising 0.08 while going back 0.11.
    a.tail = taperedTube({}, {0, 0.08f, -0.11f}, 0.04f, 0.012f, furBrown, 5).at(a.tailRoot);
    return a;
}

Quadruped boar() {
    const Colour coat = mix(furBrown, furBlack, 0.25f), snout = mix(skinDark, adobeRose, 0.5f);
    Quadruped a{
        .coat = coat,
        .belly = furBrown,
        .back = furBlack,
        .shanks = furBlack,
        .feet = black,
        .trunk = {{-0.68f, 0.6f, 0.18f, 0.22f},
                  {-0.55f, 0.58f, 0.42f, 0.46f},
                  {-0.22f, 0.58f, 0.5f, 0.55f},
                  {0.08f, 0.61f, 0.55f, 0.67f},
                  {0.36f, 0.63f, 0.52f, 0.7f},
                  {0.52f, 0.62f, 0.36f, 0.5f}},
        .foreLeg = {{{{0.18f, 0.58f, 0.33f}, {0.18f, 0.37f, 0.25f}, {0.18f, 0.18f, 0.31f}, {0.18f, 0, 0.31f}}},
                    {0.15f, 0.095f, 0.052f, 0.036f}},
        .hindLeg = {{{{0.15f, 0.58f, -0.46f}, {0.15f, 0.37f, -0.37f}, {0.15f, 0.21f, -0.53f}, {0.15f, 0, -0.49f}}},
                    {0.18f, 0.11f, 0.05f, 0.036f}},
        .neckRoot = {0, 0.64f, 0.36f},
        .headRoot = {0, 0.62f, 0.6f},
        .tailRoot = {0, 0.7f, -0.66f},
        .stoop = 22};
    a.neck = neckOf(a, 0.31f, 0.24f, coat, furBrown);
    // The bristles are placed in the animal's space, like the neck, and need no move. Tufts are
    // 0.1 apart but 0.18 long, so neighbours overlap by 0.08 and form an unbroken ridge.
    for (int tuft = 0; tuft < 9; ++tuft) {
        // The ridge is highest near z = 0.3 and falls faster towards the head than towards the
        // rump: the first tuft, at z = 0.56, has y = 0.833 and the last, at z = -0.24, has y =
        // 0.874. The corners at y - 0.04 lie sunk in the back, and the peak stands 0.12 above y,
        // leaning backwards.
        const float z = 0.56f - tuft * 0.1f, y = 0.95f - std::abs(z - 0.3f) * (z > 0.3f ? 0.45f : 0.14f);
        a.mane += hull({{-0.05f, y - 0.04f, z},
                        {0.05f, y - 0.04f, z},
                        {0, y - 0.02f, z + 0.08f},
                        {0, y - 0.04f, z - 0.1f},
                        {0, y + 0.12f, z - 0.09f}},
                       furBlack);
    }
    // The root lies within the snout; from there the tusk curves outwards and then up past it.
    const Mesh tusks =
        sweep({{0.06f, -0.19f, 0.36f}, {0.13f, -0.15f, 0.41f}, {0.155f, -0.06f, 0.42f}, {0.135f, 0.02f, 0.38f}},
              {0.024f, 0.023f, 0.016f, 0.004f}, bone, 5)
            .mirrored();
    // The front of the snout disc is at z = 0.4875, and the nostrils are centred at 0.488, so
    // about half their thickness stands out. Moving the disc means moving them too.
    a.head = (muzzled({{-0.06f, 0, 0.36f, 0.44f},
                       {0.1f, -0.02f, 0.36f, 0.42f},
                       {0.26f, -0.1f, 0.22f, 0.25f},
                       {0.46f, -0.17f, 0.14f, 0.14f}},
                      mix(coat, furGrey, 0.2f), 0.27f, furBlack) +
              cylinder(0.078f, 0.035f, snout).alongZ().at(0, -0.17f, 0.47f) +
              box({0.022f, 0.034f, 0.01f}, black).at(0.028f, -0.17f, 0.488f).mirrored() +
              eyes({0.115f, 0.03f, 0.2f}, ochre) + ears({0.11f, 0.13f, 0.05f}, {0.2f, 0.32f, 0.03f}, 0.13f, furBlack) +
              tusks)
                 .at(a.headRoot);
    // The thickness drops to 0.012, swells to 0.03 and closes to 0.005, which makes a tassel near
    // the end.
    a.tail = sweep({{}, {0, -0.04f, -0.08f}, {0, -0.2f, -0.11f}, {0, -0.26f, -0.11f}, {0, -0.34f, -0.1f}},
                   {0.02f, 0.015f, 0.012f, 0.03f, 0.005f}, furBlack, 4)
                 .at(a.tailRoot);
    return a;
}

Quadruped wolf() {
    const Colour saddle = mix(furGrey, furBlack, 0.6f);
    Quadruped a{.coat = furGrey,
                .belly = furCream,
                .back = saddle,
                .shanks = mix(furGrey, furCream, 0.6f),
                .feet = furCream,
                .hoofed = false,
                .trunk = {{-0.57f, 0.71f, 0.12f, 0.14f},
                          {-0.47f, 0.68f, 0.27f, 0.28f},
                          {-0.22f, 0.69f, 0.25f, 0.26f},
                          {0.08f, 0.64f, 0.32f, 0.39f},
                          {0.33f, 0.65f, 0.33f, 0.45f},
                          {0.5f, 0.66f, 0.2f, 0.28f}},
                .foreLeg = {{{{0.11f, 0.66f, 0.37f}, {0.11f, 0.43f, 0.28f}, {0.11f, 0.15f, 0.34f}, {0.11f, 0, 0.35f}}},
                            {0.105f, 0.062f, 0.04f, 0.036f}},
                .hindLeg = {{{{0.1f, 0.68f, -0.42f}, {0.1f, 0.44f, -0.31f}, {0.1f, 0.24f, -0.54f}, {0.1f, 0, -0.5f}}},
                            {0.13f, 0.075f, 0.038f, 0.035f}},
                .neckRoot = {0, 0.69f, 0.38f},
                .headRoot = {0, 0.84f, 0.66f},
                .tailRoot = {0, 0.74f, -0.53f},
                .stoop = 62,
                .rearing = 24};
    // One tuft is tipped over to point down and slightly out, set 0.13 from the axis and copied
    // into a ring of nine. The ring is then leaned 62 degrees to match the neck, which rises 0.15
    // over 0.28 forward, and moved onto the neck's line. The order matters: the ring has to be
    // formed and leaned about the origin before it is moved.
    const Mesh ruff = cone(0.07f, 0.005f, 0.2f, mix(furGrey, furCream, 0.35f), 4)
                          .turned(0, 0, -155)
                          .at(0.13f, 0, 0)
                          .around(9)
                          .turned(62, 0, 0)
                          .at(0, 0.78f, 0.56f);
    a.neck = neckOf(a, 0.21f, 0.13f, furGrey, furCream) + ruff;
    // The lower jaw is a separate bar beneath the muzzle, which leaves the mouth slightly open.
    // Mirroring applies to the fang alone, since the bar already lies on the middle plane.
    const Mesh jaw = beam({0, -0.075f, 0.1f}, {0, -0.115f, 0.29f}, {0.065f, 0.03f}, furCream, 0.008f) +
                     taperedTube({0.028f, -0.06f, 0.275f}, {0.028f, -0.1f, 0.28f}, 0.01f, 0.002f, white, 4).mirrored();
    a.head = (muzzled({{-0.07f, 0, 0.15f, 0.16f},
                       {0.03f, 0, 0.25f, 0.23f},
                       {0.13f, -0.005f, 0.18f, 0.18f},
                       {0.17f, -0.025f, 0.11f, 0.11f},
                       {0.31f, -0.04f, 0.075f, 0.07f}},
                      furGrey, 0.16f, mix(furGrey, furCream, 0.6f)) +
              box({0.048f, 0.038f, 0.035f}, black, 0.01f).at(0, -0.025f, 0.315f) + jaw +
              eyes({0.055f, 0.035f, 0.138f}, yellow) + ears({0.07f, 0.07f, 0}, {0.1f, 0.23f, 0.01f}, 0.1f, saddle))
                 .at(a.headRoot);
    // The dark tip is painted before the tail is moved, because the test is on the tail's own y.
    // After the move the tip would be at about 0.74 - 0.45 = 0.29, and no face would pass.
    a.tail = sweep({{}, {0, -0.07f, -0.13f}, {0, -0.22f, -0.25f}, {0, -0.34f, -0.3f}, {0, -0.45f, -0.36f}},
                   {0.035f, 0.06f, 0.078f, 0.06f, 0.01f}, furGrey)
                 .paintedBy([&](Vec3 at, Vec3, Colour colour) { return at.y < -0.33f ? saddle : colour; })
                 .at(a.tailRoot);
    return a;
}

Quadruped bear() {
    const Colour dark = furBrown.shade(0.68f);
    Quadruped a{
        .coat = furBrown,
        .belly = dark,
        .back = mix(furBrown, furTawny, 0.3f),
        .shanks = dark,
        .feet = furBlack,
        .hoofed = false,
        .trunk = {{-0.92f, 0.85f, 0.3f, 0.34f},
                  {-0.74f, 0.83f, 0.68f, 0.68f},
                  {-0.35f, 0.8f, 0.8f, 0.8f},
                  {0.05f, 0.8f, 0.78f, 0.78f},
                  {0.4f, 0.89f, 0.72f, 0.9f},
                  {0.7f, 0.86f, 0.46f, 0.58f}},
        .foreLeg = {{{{0.26f, 0.88f, 0.48f}, {0.26f, 0.53f, 0.35f}, {0.26f, 0.16f, 0.46f}, {0.26f, 0, 0.47f}}},
                    {0.23f, 0.17f, 0.12f, 0.095f}},
        .hindLeg = {{{{0.24f, 0.84f, -0.6f}, {0.24f, 0.49f, -0.46f}, {0.24f, 0.17f, -0.66f}, {0.24f, 0, -0.63f}}},
                    {0.29f, 0.2f, 0.12f, 0.095f}},
        .neckRoot = {0, 0.92f, 0.55f},
        .headRoot = {0, 0.98f, 0.95f},
        .tailRoot = {0, 0.92f, -0.9f},
        .stoop = 48,
        .rearing = 42};
    a.neck = neckOf(a, 0.35f, 0.23f, furBrown, dark);
    const Colour muzzle = mix(furBrown, furTawny, 0.65f);
    // The muzzle's colour begins at the row at z = 0.25, where the face has just narrowed from
    // 0.35 to 0.21, so the change of colour falls on the change of shape. The ears are round
    // ellipsoids in place of the pointed shape that `ears` makes.
    a.head = (muzzled({{-0.1f, 0, 0.3f, 0.3f},
                       {0.04f, 0, 0.46f, 0.42f},
                       {0.2f, -0.01f, 0.35f, 0.33f},
                       {0.25f, -0.055f, 0.21f, 0.2f},
                       {0.41f, -0.075f, 0.15f, 0.14f}},
                      furBrown, 0.25f, muzzle) +
              box({0.085f, 0.06f, 0.05f}, black, 0.015f).at(0, -0.045f, 0.41f) +
              box({0.11f, 0.012f, 0.12f}, furBlack).at(0, -0.11f, 0.353f) + eyes({0.09f, 0.06f, 0.218f}) +
              ellipsoid({0.13f, 0.14f, 0.06f}, dark, 6).at(0.16f, 0.19f, 0.02f).mirrored())
                 .at(a.headRoot);
    a.tail = ellipsoid({0.14f, 0.16f, 0.16f}, dark, 6).at(a.tailRoot + Vec3{0, -0.02f, -0.04f});
    return a;
}

} // namespace

// Each description is turned into a model by `quadruped` as it is saved, and nothing is shared
// between the animals, so one can be changed without touching the rest.
void bake(Oven& oven) {
    save(oven, "animals/deer", quadruped(deer()));
    save(oven, "animals/goat", quadruped(goat()));
    save(oven, "animals/boar", quadruped(boar()));
    save(oven, "animals/wolf", quadruped(wolf()));
    save(oven, "animals/bear", quadruped(bear()));
}

} // namespace art
