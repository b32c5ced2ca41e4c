/*
 * Runs the statements of an `.iso` file as a small drawing language and collects the resulting SVG
 * as sources. Each statement has its arguments filled in, is split into words and is then offered
 * to groups of verbs until one accepts it. Scope is handed down by value, so a move, a swap or a
 * plane ends with its block, whereas parts, keys and the picture in hand belong to the compiler
 * and outlast the block that changed them. Drawing goes through one IsoPainter per picture, whose
 * text is cut into layers and wrapped into documents only when the picture ends.
 */
#include "iso_compiler.h"

#include "iso_painter.h"
#include "iso_script.h"

#include <fmt/format.h>

namespace gleanwick {

namespace {

// Counts nested blocks of every kind, so a `move` or a `repeat` uses up a level just as a part
// does.
constexpr int MaxDepth = 32;

// An error that already names its statement. The outer blocks pass it on unchanged, so the message
// keeps the innermost place.
struct PlacedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where the statements of a block are drawn, and what their words stand for.
struct Scope {
    Vec3 origin;
    bool isSwapped = false;
    bool isPlain = false;
    std::optional<Affine> plane; // from its (u, v) to pixels
    Facing facing = Facing::Viewer;
    std::vector<std::string> arguments;
    int turn = 0;
    int depth = 0;

    // Swapping exchanges the axes around the origin and leaves the origin alone: from (1, 2, 0), a
    // swapped (3, 0, 0) leads to (1, 5, 0).
    Vec3 World(Vec3 p) const {
        return {origin.x + (isSwapped ? p.y : p.x), origin.y + (isSwapped ? p.x : p.y), origin.z + p.z};
    }

    // Pixels run downwards, so a point with a greater x + y lies higher on the page and further
    // back. One unit along x goes one unit to the right and half a unit up.
    Vec2 Pixel(Vec3 local) const {
        const Vec3 p = World(local);
        return Vec2{p.x - p.y, -(p.x + p.y) / 2 - p.z} * PixelsPerUnit;
    }

    std::vector<Vec2> Level(std::vector<Vec2> ring, float z) const {
        for (Vec2& point : ring)
            point = Pixel({point.x, point.y, z});
        return ring;
    }

    // Needs a plane, which Run makes sure of by calling DrawFlat only when there is one.
    std::vector<Vec2> OnPlane(std::vector<Vec2> points) const {
        for (Vec2& point : points)
            point = plane->Point(point);
        return points;
    }

    std::size_t Dimensions() const { return plane ? 2 : 3; }

    // Moved by the values from `index` on, that many times.
    Scope Moved(const IsoWords& words, std::size_t index, float times = 1) const {
        Scope moved = *this;
        // On a plane just the plane's origin moves, by (u, v). The origin in space stays as it
        // was.
        if (plane) {
            moved.plane->origin = plane->Point(words.Pair(index) * times);
        } else {
            const Vec3 step = words.Triple(index);
            moved.origin = World({step.x * times, step.y * times, step.z * times});
        }
        return moved;
    }

    Scope WithPlane(Vec3 start, Vec3 u, Vec3 v, Facing looks) const {
        Scope flat = *this;
        // Subtracting Pixel({}) leaves pure directions for the axes, so the scope's origin enters
        // once, through `start`. A swap is already contained in the axes and needs no care later
        // on.
        flat.plane = Affine{Pixel(u) - Pixel({}), Pixel(v) - Pixel({}), Pixel(start)};
        flat.facing = looks;
        return flat;
    }

    // All values but the last, which is the colour.
    std::vector<Vec2> Path(const IsoWords& words) const {
        const std::size_t count = words.Values().size();
        // Two points and a colour are the least: 5 values on a plane, 7 in space. Six values in
        // space leave no remainder and are refused.
        if (count < 2 * Dimensions() || count % Dimensions() != 1)
            throw std::runtime_error("expected points and a colour");
        std::vector<Vec2> points;
        for (std::size_t i = 0; i + 1 < count; i += Dimensions()) {
            points.push_back(plane ? plane->Point(words.Pair(i)) : Pixel(words.Triple(i)));
        }
        return points;
    }
};

std::string WithArguments(std::string text, const std::vector<std::string>& arguments) {
    // Works on the text before it is split into words. One digit is read, so "$12" is the first
    // argument followed by a 2.
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        // The index is unsigned: "$0" or a lone "$" at the end wraps to a huge number and fails
        // the test below.
        const std::size_t index = text[at + 1] - '1';
        if (index >= arguments.size()) throw std::runtime_error(text.substr(at, 2) + " was not given");
        text.replace(at, 2, arguments[index]);
    }
    return text;
}

std::string WithColors(std::string svg) {
    for (std::size_t at = svg.find('{'); at != std::string::npos; at = svg.find('{', at)) {
        const std::size_t length = svg.find('}', at) - at;
        svg.replace(at, length + 1, IsoColor(svg.substr(at + 1, length - 1)));
    }
    return svg;
}

// The colour is the last plain value. "thin" wins over "bare" and over a plain block, which
// otherwise takes away both outline and shade, while "lit" takes away just the shade.
IsoStyle StyleOf(const IsoWords& words, const Scope& scope) {
    return {.color = IsoColor(words.Value(words.Values().size() - 1)),
            .outline = words.Has("thin")                    ? 1.2f
                       : words.Has("bare") || scope.isPlain ? 0
                                                            : 2,
            .alpha = words.Option("alpha", 1),
            .isShaded = !words.Has("lit") && !scope.isPlain};
}

std::vector<Vec2> RectangleOf(const IsoWords& words) {
    return RoundedRectangle(Rect::FromSize(words.Pair(0), words.Pair(2)), words.Option("round", 0));
}

std::vector<Vec2> Oval(Vec2 centre, Vec2 radii) {
    // A square of side 2 with corners of radius 1 is the unit circle, here stretched by the radii.
    std::vector<Vec2> points = RoundedRectangle({{-1, -1}, {1, 1}}, 1);
    for (Vec2& point : points)
        point = centre + point * radii;
    return points;
}

class IsoCompiler {
public:
    IsoCompiler(std::filesystem::path sourceFile, const std::string& name)
        : file(std::move(sourceFile)), baseName(name), pictureName(name) {}

    std::vector<Source> Compile() {
        // The last picture has no statement that ends it, so it is ended here. The sources are
        // moved out, which makes a compiler good for one file.
        Run(ParseIso(file), {});
        EndPicture();
        return std::move(sources);
    }

private:
    void Run(const std::vector<IsoStatement>& statements, Scope scope) {
        if (++scope.depth > MaxDepth) throw std::runtime_error("a part uses itself");
        for (const IsoStatement& statement : statements) {
            try {
                Run(statement, scope);
            } catch (const PlacedError&) {
                throw;
            } catch (const std::exception& error) {
                throw PlacedError(statement.place + ": " + error.what());
            }
        }
    }

    void Run(const IsoStatement& statement, const Scope& scope) {
        const std::string text = WithArguments(statement.text, scope.arguments);
        // Raw SVG is recognised after the arguments are filled in, so a part can pass values into
        // it.
        if (text.starts_with('<')) return painter.Raw(WithColors(text));
        const IsoWords words(text, scope.turn);
        // A group returns false before it has done anything, so the next one can be tried. Planes
        // are entered from space only, and solids are unknown on a plane.
        const bool isKnown = Declare(words, statement.body) || Arrange(words, statement.body, scope) ||
                             (scope.plane ? DrawFlat(words, statement.body, scope)
                                          : EnterPlane(words, statement.body, scope) || DrawSolid(words, scope));
        if (!isKnown) throw std::runtime_error(words.Verb() + " means nothing here");
    }

    bool Declare(const IsoWords& words, const std::vector<IsoStatement>& body) {
        const std::string& verb = words.Verb();
        if (verb == "define") {
            // The body is kept unrun, with its "$1" still in place, and is filled in at each use.
            // A later definition of the same name replaces it.
            parts[words.Value(0)] = body;
        } else if (verb == "include") {
            // Looked up beside the main file, even from within another included file. The fresh
            // scope keeps the surrounding moves and arguments out.
            Run(ParseIso(file.parent_path() / (words.Value(0) + ".parts")), {});
        } else if (verb == "keys") {
            for (const std::string& word : words.Values())
                keys += IsoColor(word) + " ";
        } else if (verb == "layer") {
            EndLayer();
        } else if (verb == "picture") {
            // What was drawn so far must be stored under the old name before the name changes.
            EndPicture();
            pictureName = baseName + "/" + words.Value(0);
        } else {
            return false;
        }
        return true;
    }

    bool Arrange(const IsoWords& words, const std::vector<IsoStatement>& body, const Scope& scope) {
        const std::string& verb = words.Verb();
        if (verb == "move") {
            Run(body, scope.Moved(words, 0));
        } else if (verb == "plain") {
            Scope inner = scope;
            inner.isPlain = true;
            Run(body, inner);
        } else if (verb == "repeat") {
            // The first turn is not moved: a count of 3 with a step of 1 draws at 0, 1 and 2.
            // Nested repeats add their turns, so turn 2 around turn 3 gives 5. A count of zero
            // draws nothing.
            for (int turn = 0; turn < RoundToInt(words.Number(0)); ++turn) {
                Scope inner = scope.Moved(words, 1, static_cast<float>(turn));
                inner.turn = scope.turn + turn;
                Run(body, inner);
            }
        } else if (verb == "use") {
            if (!parts.contains(words.Value(0))) throw std::runtime_error("there is no part " + words.Value(0));
            // Arguments can only follow a position. In space "use lamp 1 2 0 red" moves by three
            // values and makes "red" the part's $1; on a plane the position takes two.
            const bool isPlaced = words.Values().size() > 1;
            Scope inner = isPlaced ? scope.Moved(words, 1) : scope;
            inner.arguments = words.ValuesFrom(isPlaced ? 1 + scope.Dimensions() : 1);
            Run(parts[words.Value(0)], inner);
        } else if (verb == "at") {
            const float scale = words.Option("scale", 1);
            const Affine axes = scope.plane.value_or(Affine{{PixelsPerUnit, 0}, {0, -PixelsPerUnit}, {}});
            // One unit of the content becomes one pixel at scale 1, laid along the plane or, in
            // space, upright. The y axis is negated because SVG counts downwards and the plane
            // upwards.
            painter.BeginTransform({axes.xAxis * scale / PixelsPerUnit, -axes.yAxis * scale / PixelsPerUnit,
                                    scope.plane ? axes.Point(words.Pair(0)) : scope.Pixel(words.Triple(0))});
            Run(body, scope);
            painter.End();
        } else {
            return false;
        }
        return true;
    }

    bool EnterPlane(const IsoWords& words, const std::vector<IsoStatement>& body, Scope scope) {
        const std::string& verb = words.Verb();
        // A swap mirrors the scene, so a left wall then faces right and must take the right side's
        // shade.
        const auto side = [&](bool isLeft) { return isLeft != scope.isSwapped ? Facing::Left : Facing::Right; };
        if (verb == "top") {
            scope = scope.WithPlane({0, 0, words.Number(0)}, {1, 0, 0}, {0, 1, 0}, Facing::Top);
        } else if (verb == "left") {
            scope = scope.WithPlane({words.Number(0), 0, 0}, {0, 1, 0}, {0, 0, 1}, side(true));
        } else if (verb == "right") {
            scope = scope.WithPlane({0, words.Number(0), 0}, {1, 0, 0}, {0, 0, 1}, side(false));
        } else if (verb == "flat") {
            scope.plane = Affine{{PixelsPerUnit, 0}, {0, -PixelsPerUnit}, {}};
            // The page is set by the size given here and not by what is drawn. It also marks the
            // picture as flat until EndPicture.
            page = scope.plane->Bounds({{}, words.Pair(0)});
        } else if (verb == "swap") {
            // The block stays in space, and a second swap inside it undoes the first.
            scope.isSwapped = !scope.isSwapped;
        } else {
            return false;
        }
        Run(body, scope);
        return true;
    }

    bool DrawSolid(const IsoWords& words, const Scope& scope) {
        const std::string& verb = words.Verb();
        if (verb == "box") {
            words.Expect(7);
            const Rect base = Rect::FromSize(words.Pair(0), words.Pair(3));
            const std::vector<Vec2> ring = RoundedRectangle(base, words.Option("round", 0));
            DrawPrism(words, scope, ring, ring, base, words.Number(5));
        } else if (verb == "cylinder") {
            words.Expect(6);
            const Vec2 lower = Vec2{1, 1} * words.Number(3);
            const Vec2 upper = Vec2{1, 1} * words.Option("to", lower.x);
            // The surface of a round lid is a square 1.5 upper radii wide. With radius 1 its
            // corners pass the rim by about 0.06.
            DrawPrism(words, scope, Oval(words.Pair(0), lower), Oval(words.Pair(0), upper),
                      Rect::Around(words.Pair(0), upper * 1.5f), words.Number(4));
        } else if (verb == "ball") {
            words.Expect(5);
            painter.Ball(scope.Pixel(words.Triple(0)), words.Number(3) * PixelsPerUnit, StyleOf(words, scope));
        } else if (verb == "rod") {
            painter.Stroke(scope.Path(words), words.Option("width", 3), StyleOf(words, scope));
        } else if (verb == "face") {
            painter.Polygon(scope.Path(words), StyleOf(words, scope), Facing::Viewer);
        } else if (verb == "shadow") {
            painter.Shadow(scope.Level(RectangleOf(words), 0));
        } else if (verb == "slots") {
            MarkSlots(words, scope);
        } else {
            return false;
        }
        return true;
    }

    bool DrawFlat(const IsoWords& words, const std::vector<IsoStatement>& body, const Scope& scope) {
        const std::string& verb = words.Verb();
        if (verb == "rect") {
            words.Expect(5);
            painter.Polygon(scope.OnPlane(RectangleOf(words)), StyleOf(words, scope), scope.facing);
        } else if (verb == "oval") {
            words.Expect(5);
            painter.Polygon(scope.OnPlane(Oval(words.Pair(0), words.Pair(2))), StyleOf(words, scope), scope.facing);
        } else if (verb == "poly") {
            painter.Polygon(scope.Path(words), StyleOf(words, scope), scope.facing);
        } else if (verb == "line") {
            IsoStyle style = StyleOf(words, scope);
            // Without an outline Stroke leaves out the ink beneath, so a line on a plane has no
            // rim, unlike a rod.
            style.outline = 0;
            painter.Stroke(scope.Path(words), words.Option("width", 1.2f), style);
        } else if (verb == "clip") {
            painter.BeginClip(scope.OnPlane(RectangleOf(words)));
            Run(body, scope);
            painter.End();
        } else {
            return false;
        }
        return true;
    }

    void DrawPrism(const IsoWords& words, const Scope& scope, const std::vector<Vec2>& lower,
                   const std::vector<Vec2>& upper, const Rect& lid, float height) {
        const float z = words.Number(2);
        painter.Prism(scope.Level(lower, z), scope.Level(upper, z + height), StyleOf(words, scope),
                      IsoColor(words.Option("top", words.Values().back())), words.Verb() == "cylinder");
        // Remembered for a following `slots` that gives no place of its own.
        lastLid = Surface(scope, {lid.min.x, lid.min.y, z + height}, lid.Size());
    }

    static SpriteSurface Surface(const Scope& scope, Vec3 corner, Vec2 size) {
        // The corner and the size have to be swapped together, or the surface would lie across its
        // lid.
        return {scope.World(corner), scope.isSwapped ? Vec2{size.y, size.x} : size, {}};
    }

    void MarkSlots(const IsoWords& words, const Scope& scope) {
        // A first value that starts with a letter is already one of the slots' words, and the
        // slots then go on the last box or cylinder. Otherwise a corner and a size, five numbers,
        // come before the words.
        const bool isPlaced = !words.Values().empty() && !std::isalpha(words.Value(0)[0]);
        SpriteSurface surface = isPlaced ? Surface(scope, words.Triple(0), words.Pair(3)) : lastLid;
        surface.words = words.ValuesFrom(isPlaced ? 5 : 0);
        surfaces.push_back(std::move(surface));
    }

    void EndLayer() {
        // An empty layer still takes a number, though EndPicture drops it, so the numbers may have
        // gaps.
        layers.push_back(
            {fmt::format("{}/{}", pictureName, layers.size()), painter.TakeSvg(), true, std::move(surfaces)});
        // A vector that was moved from is not sure to be empty.
        surfaces.clear();
    }

    void EndPicture() {
        EndLayer();
        Source whole{pictureName, "", !page};
        for (const Source& layer : layers) {
            // Joined from the bare contents, before Document wraps each layer.
            whole.svg += layer.svg;
            whole.surfaces.insert(whole.surfaces.end(), layer.surfaces.begin(), layer.surfaces.end());
        }
        if (page) layers.clear(); // a flat picture has none
        layers.push_back(std::move(whole));
        for (Source& source : layers) {
            // Drops, for instance, the picture named after the file when the first `picture` comes
            // before any drawing.
            if (source.svg.empty()) continue;
            source.svg = Document(source.svg);
            sources.push_back(std::move(source));
        }
        layers.clear();
        // Only now, since Document reads the page and the painter's extent. The keys stay and also
        // count for the pictures that follow.
        page.reset();
        painter = {};
    }

    std::string Document(const std::string& content) const {
        // The layers and the whole picture get the same view, so they lie exactly on top of each
        // other.
        const Rect view = page.value_or(painter.Page());
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{:.1f} {:.1f} {:.1f} {:.1f}" data-keys="{}" )"
            R"(stroke="#4a3340" stroke-width="2" stroke-linejoin="round" stroke-linecap="round">{}</svg>)",
            view.min.x, view.min.y, view.Width(), view.Height(), keys, content);
    }

    std::filesystem::path file;
    std::string baseName;
    std::map<std::string, std::vector<IsoStatement>> parts;
    std::string keys;
    std::vector<Source> sources;

    // The picture in hand.
    std::string pictureName;
    IsoPainter painter;
    std::optional<Rect> page;
    std::vector<Source> layers;
    std::vector<SpriteSurface> surfaces;
    SpriteSurface lastLid;
};

} // namespace

std::vector<Source> CompileIso(const std::filesystem::path& file, const std::string& name) {
    return IsoCompiler(file, name).Compile();
}

} // namespace gleanwick
