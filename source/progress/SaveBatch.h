#pragma once

// One save operation that sets many fields of the bound save object (a score record, a slot
// load): the fields' writes are gathered and the save is flushed once, after the last of them, so
// a kill in between never leaves half a record on disk. Operations nest; the outermost flushes.
class SaveBatch {
  public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    // Flushes the bound save now, or at the end of the enclosing operation.
    static void flush();

  private:
    static inline int depth_ = 0;
    static inline bool pending_ = false;
};
