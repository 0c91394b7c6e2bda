#pragma once
// CQHCheckBuffer: the file buffers a check needs to look records up in other
// files, one per file kind, made on the first request and kept (and open)
// until this object goes. Every buffer it makes opens existing files only,
// read-only with sharing, and never creates one. Not shared between threads.

#include <memory>

#include "vbnucleo/registros/ZVInicializador.h"

#define QH_BUFFER_CHECK(Nome, Abre) class CQHArqBuffer##Nome;
#include "vbnucleo/check/ListaBuffersCheck.def"
#undef QH_BUFFER_CHECK

class CQHCheckBuffer : public CZVInicializador {
public:
    CQHCheckBuffer();
    ~CQHCheckBuffer() override;
    CQHCheckBuffer(const CQHCheckBuffer&) = delete;
    CQHCheckBuffer& operator=(const CQHCheckBuffer&) = delete;

    // Given before Inicializa; passed to every buffer as its Replicado flag.
    bool BaseLocal = false;

    // Getters: 0 (or the opening's status) with the buffer written to
    // *saida; a negative status leaves *saida alone. With abrir the buffer
    // is opened read-only ("L").
#define QH_BUFFER_CHECK_1(Nome) long GetBuffer##Nome(CQHArqBuffer##Nome** saida, bool abrir);
#define QH_BUFFER_CHECK_0(Nome) long GetBuffer##Nome(CQHArqBuffer##Nome** saida);
#define QH_BUFFER_CHECK(Nome, Abre) QH_BUFFER_CHECK_##Abre(Nome)
#include "vbnucleo/check/ListaBuffersCheck.def"
#undef QH_BUFFER_CHECK
#undef QH_BUFFER_CHECK_0
#undef QH_BUFFER_CHECK_1

protected:
    long OnInicializa() override { return 0; }
    long OnFinaliza() override { return 0; }

private:
    template <class B>
    long Obtem(std::unique_ptr<B>& membro, B** saida, bool abrir);

#define QH_BUFFER_CHECK(Nome, Abre) std::unique_ptr<CQHArqBuffer##Nome> m_##Nome;
#include "vbnucleo/check/ListaBuffersCheck.def"
#undef QH_BUFFER_CHECK
};
