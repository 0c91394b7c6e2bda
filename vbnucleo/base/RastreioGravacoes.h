#pragma once
// Which record files a piece of work wrote: while an object lives, every
// write of the record engine (CQHArqEx) on the same thread names its file
// here, so that the work can renew what depends on exactly those files
// (their replication copies) without looking at the others. Objects nest;
// an inner one's files are also the outer one's.

#include <string>
#include <vector>

class CRastreioGravacoes {
public:
    CRastreioGravacoes();
    ~CRastreioGravacoes();
    CRastreioGravacoes(const CRastreioGravacoes&) = delete;
    CRastreioGravacoes& operator=(const CRastreioGravacoes&) = delete;

    // Each file written, once, in the order of its first write.
    const std::vector<std::string>& Arquivos() const { return arquivos_; }

    // Called by the engine on each write.
    static void Anota(const std::string& caminho);

private:
    std::vector<std::string> arquivos_;
    CRastreioGravacoes* anterior_;
};
