#pragma once
// Result of every drawing-layer call. Callers may ignore it: each object also keeps the last failure.

namespace lx2d {

enum Status {
    Ok = 0,
    GenericError,
    InvalidParameter,
    OutOfMemory,
    ObjectBusy,
    InsufficientBuffer,
    NotImplemented,
    WrongState,
    FileNotFound,
    AccessDenied,
    UnknownImageFormat,
    FontFamilyNotFound,
};

} // namespace lx2d
