#pragma once

#include <QMutex>
#include <QMutexLocker>

// A process-wide object shared by counted references: the first acquire creates it, every
// acquire adds a reference, and the release of the last one hands it to the deleter. Releases
// beyond the acquires are ignored. T must let SharedInstance<T> construct it.
template<typename T> class SharedInstance
{
public:
    using Deleter = void (*)(T *);

    explicit SharedInstance(Deleter deleter = [](T *instance) { delete instance; })
        : m_deleter(deleter)
    { }
    SharedInstance(const SharedInstance &) = delete;
    SharedInstance &operator=(const SharedInstance &) = delete;

    T *acquire()
    {
        QMutexLocker locker(&m_mutex);
        if (!m_instance)
            m_instance = new T;
        ++m_references;
        return m_instance;
    }

    void release()
    {
        T *last = nullptr;
        {
            QMutexLocker locker(&m_mutex);
            if (m_references <= 0)
                return;
            if (--m_references == 0) {
                last = m_instance;
                m_instance = nullptr;
            }
        }
        // Outside the lock: the deleter may release other shared objects or wait for a thread.
        if (last)
            m_deleter(last);
    }

private:
    QMutex m_mutex;
    Deleter m_deleter;
    T *m_instance = nullptr;
    int m_references = 0;
};
