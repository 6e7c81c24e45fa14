/*
 * Registers three small classes and drives them by name, the way a script would: creating
 * instances, reading and writing fields and properties, calling methods and reaching statics.
 * Registration links Box to Shape, so members declared on the parent work on a Box. Results are
 * often checked on the C++ members directly, which shows that reflection acts on the object
 * itself.
 */
#include "runtime/Binding.h"
#include "runtime/Record.h"

#include <gtest/gtest.h>

namespace {

struct Shape : rt::Object {
    RT_CLASS(Shape)
    explicit Shape(double x = 0, double y = 0) : x(x), y(y) {}
    double x, y;
    std::string label = "shape";
    double get_area() const { return 0; }
    int32_t move(double dx, double dy = 1) {
        x += dx;
        y += dy;
        return 2;
    }
    static int32_t count;
    static std::string describe(const std::string& s, int32_t n) { return s + std::to_string(n); }
};
int32_t Shape::count = 3;

struct Box : Shape {
    RT_CLASS(Box)
    Box(double x, double y, double w) : Shape(x, y), w(w) {}
    double w;
    double get_width() const { return w; }
    // Negative widths become 0, and the stored value is returned. The clamp lets a test tell a
    // write through the setter from a plain field write.
    double set_width(double v) { return w = v < 0 ? 0 : v; }
};

struct Shelf : rt::Object {
    RT_CLASS(Shelf)
    rt::Ref<Box> box;
};

} // namespace

RT_REFLECT(Shape, "Shape", "test.geom.Shape") {
    // Defaults belong to the last parameters. Both constructor arguments have one here, while the
    // single 1.0 given for move covers only dy.
    b.ctor<double, double>({0.0, 0.0})
        .field("x", &Shape::x)
        .field("y", &Shape::y)
        .field("label", &Shape::label)
        .property("area", &Shape::get_area)
        .method("move", &Shape::move, {1.0})
        .staticField("count", &Shape::count)
        .staticMethod("describe", &Shape::describe);
}

RT_REFLECT(Box, "Box", "test.geom.Box") {
    // Only w has a default, so a Box needs at least x and y. Without a setter, width would be
    // read-only like area.
    b.parent<Shape>().ctor<double, double, double>({5.0}).property("width", &Box::get_width, &Box::set_width);
}

RT_REFLECT(Shelf, "Shelf", "test.geom.Shelf") {
    b.field("box", &Shelf::box);
}

TEST(Reflection, ClassesResolveByShortAndFullName) {
    EXPECT_EQ(rt::Registry::findClass("Box"), &rt::classOf<Box>());
    EXPECT_EQ(rt::Registry::findClass("test.geom.Box"), &rt::classOf<Box>());
    EXPECT_EQ(rt::Registry::findClass("Nope"), nullptr);
    EXPECT_TRUE(rt::classOf<Box>().isSubclassOf(&rt::classOf<Shape>()));
    EXPECT_EQ(rt::classOf<Box>().parent, &rt::classOf<Shape>());
}

TEST(Reflection, CreateByNameAppliesDefaults) {
    // Two arguments fill x and y, and w takes its default of 5.
    auto box = rt::Registry::findClass("Box")->createInstance({1.0, 2.0});
    EXPECT_EQ(box->getField("x").asFloat(), 1.0);
    EXPECT_EQ(box->getField("width").asFloat(), 5.0);
    auto shape = rt::classOf<Shape>().createInstance({});
    EXPECT_EQ(shape->getField("y").asFloat(), 0.0);
}

TEST(Reflection, FieldsPropertiesAndMethods) {
    auto box = rt::make<Box>(0, 0, 2);
    box->setField("label", "crate");
    EXPECT_EQ(box->label, "crate");
    box->setField("width", -4.0); // goes through the setter
    EXPECT_EQ(box->w, 0);
    EXPECT_EQ(box->callMethod("get_width", {}).asFloat(), 0);
    box->callMethod("set_width", {7.5});
    EXPECT_EQ(box->getField("width").asFloat(), 7.5);
    EXPECT_EQ(box->callMethod("move", {3.0}).asInt(), 2); // dy defaults to 1
    EXPECT_EQ(box->x, 3);
    EXPECT_EQ(box->y, 1);
    box->callMethod("move", {1.0, rt::Value()}); // null takes the default too
    EXPECT_EQ(box->y, 2);
    EXPECT_TRUE(box->getField("missing").isNull());
    // The property area has no setter, so writing it throws. An unknown name reads as null but
    // throws when written.
    EXPECT_THROW(box->setField("area", 1.0), rt::Error);
    EXPECT_THROW(box->setField("missing", 1.0), rt::Error);
}

TEST(Reflection, FieldListInDeclarationOrderParentsFirst) {
    // The getters get_area and get_width are not listed, though get_width can be called by name,
    // and the statics are absent too.
    std::vector<std::string> expected{"x", "y", "label", "area", "move", "width", "set_width"};
    EXPECT_EQ(rt::classOf<Box>().instanceFields(), expected);
}

TEST(Reflection, StaticsThroughClassValue) {
    rt::Value cls = rt::Registry::classValue(rt::classOf<Shape>());
    EXPECT_EQ(cls.get("count").asInt(), 3);
    // Writes the C++ static itself, which stays at 9 afterwards.
    cls.asObject()->setField("count", 9);
    EXPECT_EQ(Shape::count, 9);
    EXPECT_EQ(cls.asObject()->callMethod("describe", {"n", 4}).asString(), "n4");
    EXPECT_TRUE(cls.equals(rt::Registry::classValue(rt::classOf<Shape>())));
}

TEST(Reflection, BoundMethodsEqualPerObjectAndMember) {
    // Both boxes have equal contents, so the unequal result below depends on which object a method
    // is bound to.
    auto a = rt::make<Box>(0, 0, 1), b = rt::make<Box>(0, 0, 1);
    EXPECT_TRUE(a->getField("move").equals(a->getField("move")));
    EXPECT_FALSE(a->getField("move").equals(b->getField("move")));
    EXPECT_FALSE(a->getField("move").equals(a->getField("get_width")));
    // The value carries its receiver, so the call moves a without naming it: x goes from 0 to 2.
    rt::callValue(a->getField("move"), {2.0, 2.0});
    EXPECT_EQ(a->x, 2);
}

TEST(Reflection, WrongReceiverTypeInArgumentIsAnError) {
    struct Holder : rt::Object {};
    auto rec = rt::make<rt::Record>();
    // Converting an object of the wrong class throws, while null converts to a null pointer.
    EXPECT_THROW(rt::fromValue<Box*>(rt::Value(rec)), rt::Error);
    EXPECT_EQ(rt::fromValue<Box*>(rt::Value()), nullptr);
}

TEST(Reflection, ObjectFieldSetToAnotherClassStoresNull) {
    auto shelf = rt::make<Shelf>();
    auto other = rt::make<Box>(1, 1, 1);
    struct Case {
        const char* what;
        rt::Value value;
        Box* stored;
    } cases[] = {
        {"a box", rt::Value(other), other.get()},
        {"a parent-class object", rt::Value(rt::make<Shape>()), nullptr},
        {"a record", rt::Value(rt::make<rt::Record>()), nullptr},
        {"a text", rt::Value("box"), nullptr},
        {"a number", rt::Value(3), nullptr},
        {"null", rt::Value(), nullptr},
    };
    for (auto& c : cases) {
        // Starting each case from a stored box shows that a mismatch clears the field and does not
        // just leave it alone. Unlike the direct conversion to Box*, a mismatch here does not
        // throw.
        shelf->box = other;
        EXPECT_NO_THROW(shelf->setField("box", c.value)) << c.what;
        EXPECT_EQ(shelf->box.get(), c.stored) << c.what;
    }
}
