/*
 * Parses a glTF file, binary or text, and turns its accessors into engine values. A request goes
 * from an accessor index to Numbers, which checks type and count, then to ReadView and ViewBytes,
 * which check the byte ranges, and sparse values are laid over the result. Everything passes
 * through doubles, so that one path serves all component types. The FromGltf functions then mirror
 * the x axis to reach the engine's coordinates. Bad input ends in a FormatException that names the
 * place in the file.
 */
#include "engine/render/model/private/GltfDocument.h"

namespace Engine {
namespace {

/// Bounds what an accessor with no data behind it can make us allocate.
constexpr std::size_t MAX_ELEMENTS = 1 << 22;
constexpr int MATRIX_SIZE = 16;

/// Images are decoded later, and those in a buffer are then fetched with their range checked.
bool KeepEncodedImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                      int size, void*) {
    // A picture in a buffer view can be read from there later, but other bytes are only lent for
    // this call and must be copied.
    if (image->bufferView < 0)
        image->image.assign(bytes, bytes + size);
    return true;
}

// A failure becomes a false result and a message, as tinygltf's callbacks report it, instead of an
// exception that unwinds through the parser.
bool ReadNeighbour(std::vector<unsigned char>* bytes, std::string* error, const std::string& path, void* file) {
    try {
        *bytes = static_cast<const ContentFile*>(file)->ReadNeighbour(path);
        return true;
    } catch (const std::exception& failure) {
        *error = failure.what();
        return false;
    }
}

/// A model reaches only the content around it, never the file system.
tinygltf::FsCallbacks NeighboursOf(const ContentFile& file) {
    tinygltf::FsCallbacks callbacks{};
    // A missing neighbour shows up only when ReadNeighbour tries to read it.
    callbacks.FileExists = [](const std::string&, void*) { return true; };
    callbacks.ExpandFilePath = [](const std::string& path, void*) { return path; };
    callbacks.ReadWholeFile = &ReadNeighbour;
    // The callback takes a plain void pointer; ReadNeighbour makes the file const again.
    callbacks.user_data = const_cast<ContentFile*>(&file);
    return callbacks;
}

template <class T>
double ReadNumber(const std::uint8_t* bytes, bool normalized) {
    T value;
    // Copied rather than cast, since the bytes need not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    if (!std::isfinite(static_cast<double>(value)))
        throw FormatException("a number is not finite");
    // A normalized signed byte of 127 gives 1, and -128 gives about -1.008, which is raised to -1.
    // Floats stay as they are.
    return normalized && std::integral<T> ? std::max(double(value) / std::numeric_limits<T>::max(), -1.0) : value;
}

// The instances of ReadNumber share one signature, so the reader is picked once for a view and not
// for each number.
auto ReaderOf(int type, const std::string& place) {
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return &ReadNumber<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return &ReadNumber<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return &ReadNumber<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return &ReadNumber<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return &ReadNumber<std::uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return &ReadNumber<float>;
    default:
        throw FormatException(place + ".componentType is " + std::to_string(type) + ", which is no component type");
    }
}

// Splits flat numbers into groups: six numbers with three components give two elements. The size
// must be a multiple of `components`, which must be at least 1 or the loop would not advance;
// Numbers ensures both.
template <class Convert>
auto MapElements(const std::vector<double>& numbers, std::size_t components, Convert convert) {
    std::vector<std::invoke_result_t<Convert, std::span<const double>>> elements;
    for (std::size_t first = 0; first < numbers.size(); first += components)
        elements.push_back(convert(std::span(numbers).subspan(first, components)));
    return elements;
}

} // namespace

GltfDocument::GltfDocument(const ContentFile& file) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepEncodedImage, nullptr);
    parser.SetFsCallbacks(NeighboursOf(file));
    std::string error;
    std::string warning;
    const auto size = static_cast<unsigned>(file.Data().size());
    // A binary file starts with these four letters; anything else is parsed as JSON.
    const bool parsed = file.Text().starts_with("glTF")
                            ? parser.LoadBinaryFromMemory(&model, &error, &warning, file.Data().data(), size)
                            : parser.LoadASCIIFromString(&model, &error, &warning, file.Text().data(), size, "");
    if (!parsed)
        throw FormatException(error.empty() ? "not a glTF model" : error);
    // Only required extensions stop the import. A file can be read without those it merely uses.
    for (const std::string& extension : model.extensionsRequired) {
        if (extension != "KHR_materials_unlit" && extension != "KHR_mesh_quantization")
            throw FormatException(extension + " is not supported");
    }
}

// Place("nodes", 3) gives "nodes[3]".
std::string GltfDocument::Place(std::string_view name, std::size_t index) {
    return std::string(name) + "[" + std::to_string(index) + "]";
}

ByteView GltfDocument::ViewBytes(int index, std::string_view place) const {
    const tinygltf::BufferView& view = At(model.bufferViews, index, place);
    const std::string viewPlace = Place("bufferViews", static_cast<std::size_t>(index));
    const ByteView buffer = At(model.buffers, view.buffer, viewPlace + ".buffer").data;
    // Compares with the bytes left after the offset, because adding offset and length could
    // overflow. The first test keeps the subtraction from wrapping.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
        throw FormatException(viewPlace + " runs past its buffer");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

std::vector<double> GltfDocument::ReadView(int view, std::size_t offset, std::size_t count, int components, int type,
                                           bool normalized, const std::string& place) const {
    const auto read = ReaderOf(type, place);
    // This looks the view up through At before the plain subscript below uses the same index.
    const ByteView bytes = ViewBytes(view, place + ".bufferView");
    const std::size_t size = tinygltf::GetComponentSizeInBytes(type);
    // A stride of 0 means tightly packed, so the element's own size is the least.
    const std::size_t stride = std::max(model.bufferViews[view].byteStride, size * components);
    // The last element needs only its own size, not a whole stride: three elements of 12 bytes
    // with a stride of 16 need 44 bytes, not 48.
    if (count > MAX_ELEMENTS || offset > bytes.size() ||
        (count > 0 && (count - 1) * stride + size * components > bytes.size() - offset))
        throw FormatException(place + " runs past its buffer view");

    std::vector<double> numbers(count * components);
    // With three floats and a stride of 16, number 4 is component 1 of element 1 and lies 20 bytes
    // past the offset.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = read(&bytes[offset + i / components * stride + i % components * size], normalized);
    return numbers;
}

void GltfDocument::ApplySparseValues(const tinygltf::Accessor& accessor, int components, std::vector<double>& numbers,
                                     const std::string& place) const {
    const auto& sparse = accessor.sparse;
    // The indices come back as doubles, which hold every 32-bit integer exactly.
    const std::vector<double> places = ReadView(sparse.indices.bufferView, sparse.indices.byteOffset, sparse.count, 1,
                                                sparse.indices.componentType, false, place + ".sparse.indices");
    const std::vector<double> values =
        ReadView(sparse.values.bufferView, sparse.values.byteOffset, sparse.count, components, accessor.componentType,
                 accessor.normalized, place + ".sparse.values");
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The type may be signed, so both ends are checked before the number serves as an index.
        if (places[i] < 0 || places[i] >= accessor.count)
            throw FormatException(place + ".sparse.indices holds " + std::to_string(places[i]) +
                                  ", past the accessor's count");
        // Replaces a whole element: index 5 with three components overwrites numbers 15 to 17.
        std::copy_n(&values[i * components], components, &numbers[static_cast<std::size_t>(places[i]) * components]);
    }
}

int GltfDocument::ComponentsOf(int accessor, std::string_view place) const {
    return tinygltf::GetNumComponentsInType(At(model.accessors, accessor, place).type);
}

std::vector<double> GltfDocument::Numbers(int index, int components, std::string_view place) const {
    const tinygltf::Accessor& accessor = At(model.accessors, index, place);
    const std::string accessorPlace = Place("accessors", static_cast<std::size_t>(index));
    // tinygltf gives -1 for an unknown type, which the first test refuses.
    if (components < 1 || ComponentsOf(index, place) != components)
        throw FormatException(accessorPlace + ".type is not the type that " + std::string(place) + " needs");
    // ReadView has this limit too, but an accessor without a buffer view never gets there.
    if (accessor.count > MAX_ELEMENTS)
        throw FormatException(accessorPlace + ".count is too large");
    // Without a buffer view the elements start as zeros, which sparse values may then replace.
    std::vector<double> numbers = accessor.bufferView < 0
                                      ? std::vector<double>(accessor.count * components)
                                      : ReadView(accessor.bufferView, accessor.byteOffset, accessor.count, components,
                                                 accessor.componentType, accessor.normalized, accessorPlace);
    if (accessor.sparse.isSparse)
        ApplySparseValues(accessor, components, numbers, accessorPlace);
    return numbers;
}

// Accepts one to four components and fills the rest with 1, so a colour without alpha is opaque. A
// 16-component matrix is cut to 4 here and then refused by Numbers.
std::vector<Vector4> GltfDocument::Vectors(int accessor, std::string_view place) const {
    const int components = std::min(ComponentsOf(accessor, place), 4);
    return MapElements(Numbers(accessor, components, place), components,
                       [](auto numbers) { return FromGltf::Vector(numbers, Vector4::One()); });
}

std::vector<Vector3> GltfDocument::Points(int accessor, std::string_view place) const {
    return MapElements(Numbers(accessor, 3, place), 3,
                       [](auto numbers) { return FromGltf::Point(FromGltf::Vector(numbers, {}).XYZ()); });
}

std::vector<Quaternion> GltfDocument::Rotations(int accessor, std::string_view place) const {
    return MapElements(Numbers(accessor, 4, place), 4,
                       [](auto numbers) { return FromGltf::Rotation(FromGltf::Vector(numbers, {})); });
}

std::vector<Matrix4> GltfDocument::Matrices(int accessor, std::string_view place) const {
    return MapElements(Numbers(accessor, MATRIX_SIZE, place), MATRIX_SIZE, &FromGltf::Matrix);
}

// The view points into this document's model and is valid only as long as that is.
ByteView GltfDocument::ImageBytes(int index, std::string_view place) const {
    const tinygltf::Image& image = At(model.images, index, place);
    return image.bufferView >= 0
               ? ViewBytes(image.bufferView, Place("images", static_cast<std::size_t>(index)) + ".bufferView")
               : ByteView(image.image);
}

Vector3 FromGltf::Point(Vector3 point) {
    return {-point.x, point.y, point.z};
}

// Mirroring x keeps the turn about x and reverses those about y and z, in step with Point.
Quaternion FromGltf::Rotation(Vector4 rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

Matrix4 FromGltf::Matrix(std::span<const double> sixteen) {
    if (sixteen.size() != MATRIX_SIZE)
        throw FormatException("a matrix does not have 16 numbers");
    Matrix4 matrix;
    for (std::size_t column = 0; column < matrix.columns.size(); ++column)
        matrix.columns[column] = Vector(sixteen.subspan(column * 4, 4), {});
    // Mirrors into glTF's space, applies the matrix there and mirrors back, so the result agrees
    // with Point and Rotation: a translation of (2, 3, 4) becomes (-2, 3, 4).
    const Matrix4 mirror = Matrix4::Scale({-1, 1, 1});
    return mirror * matrix * mirror;
}

// Overwrites the leading components only. An empty span returns the fallback whole, and numbers
// past the fourth are ignored.
Vector4 FromGltf::Vector(std::span<const double> numbers, Vector4 fallback) {
    for (int i = 0; i < std::min<int>(numbers.size(), 4); ++i)
        fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

} // namespace Engine
