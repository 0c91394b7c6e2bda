/*
 * Makes the file buffers on demand and hands out the same one on later requests. The getters and
 * the destructor's resets are generated from one list file, included again with a different
 * meaning of QH_BUFFER_CHECK each time, and each getter goes through Obtem, which creates,
 * initialises and optionally opens the buffer. Callers borrow the pointers: they end with this
 * object.
 */
#include "vbnucleo/check/QHCheckBuffer.h"

#include <new>

#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/QHArqBufferCOO.h"
#include "vbnucleo/arquivos/QHArqBufferCategoria.h"
#include "vbnucleo/arquivos/QHArqBufferCliente.h"
#include "vbnucleo/arquivos/QHArqBufferCondicaoPagto.h"
#include "vbnucleo/arquivos/QHArqBufferCtrlAtualizacao.h"
#include "vbnucleo/arquivos/QHArqBufferCtrlEstoque.h"
#include "vbnucleo/arquivos/QHArqBufferCupom.h"
#include "vbnucleo/arquivos/QHArqBufferECF.h"
#include "vbnucleo/arquivos/QHArqBufferEmpresa.h"
#include "vbnucleo/arquivos/QHArqBufferEquipamento.h"
#include "vbnucleo/arquivos/QHArqBufferExportacao.h"
#include "vbnucleo/arquivos/QHArqBufferFilial.h"
#include "vbnucleo/arquivos/QHArqBufferFormaPagto.h"
#include "vbnucleo/arquivos/QHArqBufferIntegracao.h"
#include "vbnucleo/arquivos/QHArqBufferMapaResumo.h"
#include "vbnucleo/arquivos/QHArqBufferMarcaModelo.h"
#include "vbnucleo/arquivos/QHArqBufferMensagem.h"
#include "vbnucleo/arquivos/QHArqBufferMestre.h"
#include "vbnucleo/arquivos/QHArqBufferPVDAV.h"
#include "vbnucleo/arquivos/QHArqBufferPVDAVCtrl.h"
#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/arquivos/QHArqBufferSaldoEstoque.h"
#include "vbnucleo/arquivos/QHArqBufferSincronizacao.h"
#include "vbnucleo/arquivos/QHArqBufferTabPreco.h"
#include "vbnucleo/arquivos/QHArqBufferTrocaOperador.h"
#include "vbnucleo/arquivos/QHArqBufferUnidadeMedida.h"
#include "vbnucleo/arquivos/QHArqBufferUsuario.h"
#include "vbnucleo/arquivos/QHArqBufferVendedor.h"

// Defined here, where the buffer classes are complete, because the header only declares them and
// unique_ptr needs the full type to delete one.
CQHCheckBuffer::CQHCheckBuffer() = default;

CQHCheckBuffer::~CQHCheckBuffer() {
    // The resets run even if Inicializa was never called; resetting an empty pointer does nothing.
    // Left to the language, the members would go in reverse order.
    if (EstaInicializado()) Finaliza();
        // In member order, each closing its files.
#define QH_BUFFER_CHECK(Nome, Abre) m_##Nome.reset();
#include "vbnucleo/check/ListaBuffersCheck.def"
#undef QH_BUFFER_CHECK
}

template <class B>
long CQHCheckBuffer::Obtem(std::unique_ptr<B>& membro, B** saida, bool abrir) {
    long resultado = 0;
    if (!membro) {
        membro.reset(new (std::nothrow) B());
        if (!membro) return E_OUTOFMEMORY;
        // Both flags are set before Inicializa. BaseLocal is copied once, so changing it later
        // does not reach buffers already made.
        membro->Replicado = BaseLocal;
        membro->SemCriacao = true;
        resultado = membro->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        if (resultado < 0) return resultado;
    }
    // A buffer whose initialisation failed is not initialised again: it only
    // opens (and fails there).
    if (abrir) {
        // Runs on each request that asks for opening, so a buffer first fetched unopened can be
        // opened by a later call.
        resultado = membro->Abrir('L');
        if (resultado < 0) return resultado;
    }
    *saida = membro.get();
    return resultado;
}

// The list's second value picks the getter's form by token pasting: 1 gives the form with abrir,
// as GetBufferFilial has, and 0 the form without it, as GetBufferMapaResumo has.
#define QH_BUFFER_CHECK_1(Nome)                                                    \
    long CQHCheckBuffer::GetBuffer##Nome(CQHArqBuffer##Nome** saida, bool abrir) { \
        return Obtem(m_##Nome, saida, abrir);                                      \
    }
#define QH_BUFFER_CHECK_0(Nome)                                        \
    long CQHCheckBuffer::GetBuffer##Nome(CQHArqBuffer##Nome** saida) { \
        return Obtem(m_##Nome, saida, false);                          \
    }
#define QH_BUFFER_CHECK(Nome, Abre) QH_BUFFER_CHECK_##Abre(Nome)
#include "vbnucleo/check/ListaBuffersCheck.def"
#undef QH_BUFFER_CHECK
#undef QH_BUFFER_CHECK_0
#undef QH_BUFFER_CHECK_1
