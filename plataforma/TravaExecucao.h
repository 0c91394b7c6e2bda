#pragma once
// TravaExecucao: a running program's claim on a lock file, an open-file-
// description lock on the whole file that the kernel releases when the
// holder ends, however it ends. The holder writes its process id in the
// file so that others can reach it. Whether the lock is held is asked
// without taking it, so asking never keeps a starting holder from it.

#include <sys/types.h>

#include <string>

class TravaExecucao {
public:
    TravaExecucao() = default;
    ~TravaExecucao();
    TravaExecucao(const TravaExecucao&) = delete;
    TravaExecucao& operator=(const TravaExecucao&) = delete;

    // Takes the lock at caminho without waiting (the file created mode 0644,
    // never through a link) and writes this process's id in it, in place of
    // a lock held before; false when another holds it or it cannot be made.
    bool Toma(const std::string& caminho);
    // Releases the lock; the file stays, its id no longer meaning anything.
    void Solta();
    bool Tomada() const { return m_fd >= 0; }

    // True when someone holds the lock at caminho (this process too, through
    // another TravaExecucao); a missing file is a free lock. *dono receives
    // the holder's id as it wrote it, 0 when not written yet.
    static bool Ocupada(const std::string& caminho, pid_t* dono = nullptr);

private:
    int m_fd = -1;
};
