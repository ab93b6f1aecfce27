/*
 * Converts a clip to a tree of AMF values and back. On the way out, the toValue overloads call
 * each other from the clip down to its matrices, and getAmfFile encodes the tree and may compress
 * it. On the way in, getFromAmfFile loads the bytes, getFromAmfBytes decodes them and the read
 * functions rebuild the records in the same nesting. Both directions spell the member names as
 * strings, so a member has to be added or renamed in both. The class aliases must be registered
 * before either direction runs.
 */
#include "framework/flan/export/FlAnFormatter.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/flan/data/FlAnImage.hpp"
#include "platform/amf/Amf.hpp"
#include "platform/core/FormatError.hpp"
#include "platform/storage/Zlib.hpp"

#include <system_error>

namespace pm {
namespace {

using amf::ClassAliases;
using amf::Object;
using amf::Value;

// Lets toVector treat paths like the other records. It has to stand before that template, because
// argument-dependent lookup for a std::string searches only the std namespace.
Value toValue(const std::string& text) {
    return text;
}

Value toValue(const Matrix& matrix) {
    return Object::of<Matrix>(
        {{"a", matrix.a}, {"b", matrix.b}, {"c", matrix.c}, {"d", matrix.d}, {"tx", matrix.tx}, {"ty", matrix.ty}});
}

// toVector calls these before they are defined. Its unqualified call finds only overloads declared
// above the template or found through argument-dependent lookup, and that lookup does not reach
// into an unnamed namespace.
Value toValue(const FlAnLayer& layer);
Value toValue(const FlAnFrame& frame);
Value toValue(const FlAnTimeline& timeline);

// The overload of toValue is picked by the item type, so one template serves layers, frames,
// timelines and paths. The layers of a frame and the frames of a timeline are written as fixed
// vectors, the clip's two libraries as growable ones.
template <typename Item>
amf::Vector toVector(const std::vector<Item>& items, bool isFixed) {
    amf::Vector vector = amf::Vector::of<Item>({}, isFixed);
    vector.items.reserve(items.size());
    for (const Item& item : items) {
        vector.items.push_back(toValue(item));
    }
    return vector;
}

// The layer type is stored as its number and readLayer casts it back, so renumbering the
// enumerators would change the meaning of files that are already written.
Value toValue(const FlAnLayer& layer) {
    return Object::of<FlAnLayer>({{"libraryID", layer.libraryID},
                                  {"type", static_cast<int>(layer.type)},
                                  {"pathID", layer.pathID},
                                  {"referencable", layer.referencable},
                                  {"matrix", toValue(layer.matrix)},
                                  {"pivotX", layer.pivotX},
                                  {"pivotY", layer.pivotY},
                                  {"alpha", layer.alpha}});
}

Value toValue(const FlAnFrame& frame) {
    return Object::of<FlAnFrame>({{"layers", toVector(frame.layers, true)}, {"layersNum", frame.layersNum}});
}

Value toValue(const FlAnTimeline& timeline) {
    amf::Vector frames = toVector(timeline.frames, true);
    // Frames are numbered from 1, so slot 0 holds no frame and is written as null, which readFrame
    // turns back into a frame without layers. The check matters because front() on an empty vector
    // is undefined.
    if (!frames.items.empty()) {
        frames.items.front() = Value();
    }
    amf::Dictionary labels;
    for (const auto& [label, frame] : timeline.frameLabels) {
        labels.entries.push_back({label, frame});
    }
    return Object::of<FlAnTimeline>({{"frames", std::move(frames)},
                                     {"framesNum", timeline.framesNum},
                                     {"frameLabels", std::move(labels)},
                                     {"maxImages", timeline.maxImages}});
}

Value toValue(const FlAnClip& clip) {
    return Object::of<FlAnClip>({{"timelineLibrary", toVector(clip.timelineLibrary, false)},
                                 {"pathLibrary", toVector(clip.pathLibrary, false)},
                                 {"root", toValue(clip.root)},
                                 {"originalTransform", toValue(clip.originalTransform)},
                                 {"maxRef", clip.maxRef},
                                 {"maxNonRef", clip.maxNonRef}});
}

// The call inside decltype is not evaluated; it only tells the record type that the given reader
// returns. Items keep their order, which matters because layers refer to timelines and paths by
// index.
template <typename Read>
auto readVector(const Value& value, Read read) {
    const std::vector<Value>& items = value.asVector().items;
    std::vector<decltype(read(value))> records;
    records.reserve(items.size());
    for (const Value& item : items) {
        records.push_back(read(item));
    }
    return records;
}

std::string readPath(const Value& value) {
    return value.asString();
}

/// A matrix that was never set is the identity.
Matrix readMatrix(const Value& value) {
    if (value.isNull()) {
        return {};
    }
    const Object& object = value.asInstanceOf<Matrix>();
    return {object["a"].asNumber(), object["b"].asNumber(),  object["c"].asNumber(),
            object["d"].asNumber(), object["tx"].asNumber(), object["ty"].asNumber()};
}

FlAnLayer readLayer(const Value& value) {
    const Object& object = value.asInstanceOf<FlAnLayer>();
    return {.libraryID = object["libraryID"].asInt(),
            .type = static_cast<FlAnLayer::Type>(object["type"].asInt()),
            .pathID = object["pathID"].asInt(),
            .referencable = object["referencable"].asBool(),
            .matrix = readMatrix(object["matrix"]),
            .pivotX = object["pivotX"].asNumber(),
            .pivotY = object["pivotY"].asNumber(),
            .alpha = object["alpha"].asNumber()};
}

/// An empty slot, as slot 0 always is, is a frame without layers.
FlAnFrame readFrame(const Value& value) {
    if (value.isNull()) {
        return {};
    }
    const Object& object = value.asInstanceOf<FlAnFrame>();
    FlAnFrame frame;
    frame.layers = readVector(object["layers"], readLayer);
    frame.layersNum = object["layersNum"].asInt();
    return frame;
}

FlAnTimeline readTimeline(const Value& value) {
    const Object& object = value.asInstanceOf<FlAnTimeline>();
    FlAnTimeline timeline;
    timeline.frames = readVector(object["frames"], readFrame);
    timeline.framesNum = object["framesNum"].asInt();
    // Assigning by name means that the later entry wins if a label occurs twice.
    for (const amf::Member& label : object["frameLabels"].asDictionary().entries) {
        timeline.frameLabels[label.name] = label.value.asInt();
    }
    timeline.maxImages = object["maxImages"].asInt();
    return timeline;
}

// Rebuilds the two libraries and the root separately. The root is a single layer that refers into
// the timeline library by index, so nothing has to be linked up after reading.
FlAnClipPtr readClip(const Value& value) {
    const Object& object = value.asInstanceOf<FlAnClip>();
    auto clip = std::make_shared<FlAnClip>();
    clip->timelineLibrary = readVector(object["timelineLibrary"], readTimeline);
    clip->pathLibrary = readVector(object["pathLibrary"], readPath);
    clip->root = readLayer(object["root"]);
    clip->originalTransform = readMatrix(object["originalTransform"]);
    clip->maxRef = object["maxRef"].asInt();
    clip->maxNonRef = object["maxNonRef"].asInt();
    return clip;
}

} // namespace

// The alias strings are part of the file format, since AMF3 stores the class name of a typed
// object with it. A changed string would no longer match the files that were written under the old
// one.
void FlAnFormatter::registerClasses() {
    ClassAliases::add<FlAnClip>("com.kelvane.flan.data.FlAnClip");
    ClassAliases::add<FlAnLayer>("com.kelvane.flan.data.FlAnLayer");
    ClassAliases::add<FlAnFrame>("com.kelvane.flan.data.FlAnFrame");
    ClassAliases::add<FlAnImage>("com.kelvane.flan.data.FlAnImage");
    ClassAliases::add<FlAnTimeline>("com.kelvane.flan.data.FlAnTimeline");
    ClassAliases::add<Matrix>(ClassAliases::MATRIX);
    ClassAliases::add<amf::Dictionary>(ClassAliases::DICTIONARY);
    ClassAliases::add<std::string>(ClassAliases::STRING);
    ClassAliases::add<std::vector<std::string>>(ClassAliases::STRING_VECTOR);
}

Bytes FlAnFormatter::getAmfFile(const FlAnClip& clip, bool compressed) {
    Bytes bytes = amf::encode(toValue(clip));
    if (compressed) {
        return zlib::compress(bytes);
    }
    return bytes;
}

// Undoes getAmfFile in reverse order: decompress first, then decode. The flag has to equal the one
// used for writing, as nothing here detects whether the bytes are compressed.
FlAnClipPtr FlAnFormatter::getFromAmfBytes(ByteSpan bytes, bool compressed) {
    return readClip(compressed ? amf::decode(zlib::decompress(bytes)) : amf::decode(bytes));
}

FlAnClipPtr FlAnFormatter::getFromAmfFile(const std::string& path, bool compressed) {
    // The system path serves the error messages only; the asset itself is loaded by the path that
    // was passed in.
    const std::string file = AssetManager::getSystemPath(path);
    ByteArrayPtr block;
    // Loading and decoding have separate try blocks, so that a file which cannot be read is told
    // apart from one whose content is wrong. A null block is the third case, a missing file.
    try {
        block = AssetManager::getByteArray(path);
    } catch (const std::system_error& error) {
        throw FormatError("The animation " + file + " cannot be read: " + error.code().message());
    }
    if (!block) {
        throw FormatError("The animation " + file + " is missing");
    }
    try {
        return getFromAmfBytes(block->bytes, compressed);
    } catch (const FormatError& error) {
        // The decoder sees only bytes and cannot know the file, so its message is wrapped in one
        // that names it.
        throw FormatError("The animation " + file + " is damaged: " + error.what());
    }
}

} // namespace pm
