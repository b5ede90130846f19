#pragma once

// One entry of a record's field table: the wire name (the "F" name) and the member it maps to.
// The member's C++ type decides the wire kind: QString text, qint32 integer, double number
// (dates included), bool, QList<record> array of records.
template<class R, class T>
struct RecordField
{
    const char *name;
    T R::*member;
};

template<class R, class T>
constexpr RecordField<R, T> Field(const char *name, T R::*member)
{
    return {name, member};
}

// Specialised next to every record: Name (class name), Unit() (unit prefix of "type") and
// Fields (a tuple of RecordField in declaration order).
template<class R>
struct RecordTraits;
