/*
 * Keeps the living trackers of each thread as a stack linked through anterior_, and adds a written
 * path to every one of them.
 */
#include "vbnucleo/base/RastreioGravacoes.h"

#include <algorithm>

namespace {

thread_local CRastreioGravacoes* atual = nullptr;

}  // namespace

CRastreioGravacoes::CRastreioGravacoes() : anterior_(atual) { atual = this; }

// Objects must end in reverse order of creation, on their own thread.
CRastreioGravacoes::~CRastreioGravacoes() { atual = anterior_; }

void CRastreioGravacoes::Anota(const std::string& caminho) {
    for (CRastreioGravacoes* r = atual; r != nullptr; r = r->anterior_) {
        if (std::find(r->arquivos_.begin(), r->arquivos_.end(), caminho) == r->arquivos_.end()) {
            r->arquivos_.push_back(caminho);
        }
    }
}
