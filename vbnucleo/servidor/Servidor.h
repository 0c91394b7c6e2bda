#pragma once
// CServidor: base of the server objects that read and write the record files
// of one company. It refuses to start on a base that needs conversion, and
// gives its subclasses the folder-lock numbers, the lock renewal of long list
// writes and the shape of result lists (arrays the receiver frees).

#include <cstdint>
#include <new>
#include <span>
#include <type_traits>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/registros/QHDadosInfVersao.h"
#include "vbnucleo/registros/QHDadosInicializa.h"

class CQHArqBuffer;
class CQHArqMarca;

class CServidor : public CQHBaseParaRotinas {
public:
    // Folder-lock numbers ("XXMARCA<n>.DAT") of the file groups.
    static constexpr uint8_t MARCA_MESTRE = 1;  // master, branch settings, ECF control, version
    static constexpr uint8_t MARCA_PVDAV = 2;
    static constexpr uint8_t MARCA_DADOS_VELMO = 3;  // user permissions, stock balances
    static constexpr uint8_t MARCA_ECF = 4;
    static constexpr uint8_t MARCA_CUPOM = 5;  // also the COO log's integration marks
    static constexpr uint8_t MARCA_MAPA_RESUMO = 6;
    static constexpr uint8_t MARCA_INTEGRACAO = 7;
    static constexpr uint8_t MARCA_TROCA_OPERADOR = 8;
    static constexpr uint8_t MARCA_EXPORTACAO = 9;
    static constexpr uint8_t MARCA_TRANSFERENCIA_REPLICADO = 10;

    // A list write lets its lock go before every element whose index is a
    // non-zero multiple of this, for at least the pause below.
    static constexpr uint32_t kIntervaloRenovacao = 50;
    static constexpr uint32_t kPausaRenovacaoMs = 500;
    static constexpr int kTentativasRenovacao = 10;

    CServidor() = default;
    CServidor(const CServidor&) = delete;
    CServidor& operator=(const CServidor&) = delete;
    ~CServidor() override;

    // SetBaseLocal (of the routine base): true, the replicated base of this
    // machine; false (a new object), the company's data folder. Set before
    // Inicializa.

    // The version check of the base that servidor works on, for the given
    // company, user and session. info receives the stored base version and
    // whether a conversion is needed. 0x800407BE when the base needs
    // conversion or a newer build wrote it; other negative statuses of the
    // check (unknown folder, missing or unreadable version file) unchanged.
    static long VerificaConversaoPendente(const CServidor& servidor,
                                          _REG_QH_INICIALIZAPS inicializa,
                                          _REG_QH_INF_VERSAOPS* info);

    // Called by a list write with the 0-based index of the element about to
    // be written: at each non-zero multiple of kIntervaloRenovacao renews
    // the lock over the one buffer (RenovaMarca); otherwise 0 at once.
    static long RenovaMarcaArquivos(uint32_t indice, uint8_t n, CQHArqMarca* marca,
                                    CQHArqBuffer* buffer);
    // Closes the buffers, releases lock n, pauses kPausaRenovacaoMs and takes
    // it again in the lock folder of the base that the first buffer writes,
    // in up to kTentativasRenovacao takes. 0, the last take's code
    // | 0x80040000, or a failed close (the lock is then kept). The caller
    // writes on afterwards: its next write reopens the closed files.
    static long RenovaMarca(uint8_t n, CQHArqMarca* marca, std::span<CQHArqBuffer* const> buffers);

    // Gives a result list (a count and an array field named Lista) an array
    // of quantidade zeroed elements, allocated with array new for the
    // receiver to free. An empty result is count 0 and a null array; when
    // the array cannot be had the list is left empty and E_OUTOFMEMORY
    // returned.
    template <class Lista>
    static long AlocaLista(Lista* lista, uint32_t quantidade) {
        using Elemento = std::remove_pointer_t<decltype(lista->Lista)>;
        lista->Lista = nullptr;
        lista->Quantidade = 0;
        if (quantidade == 0) return S_OK;
        Elemento* elementos = new (std::nothrow) Elemento[quantidade]();
        if (elementos == nullptr) return E_OUTOFMEMORY;
        lista->Lista = elementos;
        lista->Quantidade = quantidade;
        return S_OK;
    }

protected:
    // The version check; subclasses run it first and add their own start.
    long OnInicializa() override;

    // Readies a buffer of an operation: its replicated-base flag (the
    // object's own unless the operation forces one), then this object's
    // company, user and session. 0 or the buffer's negative status
    // (0x800407BF / 0x800407C0 for an unknown folder).
    long InicializaBuffer(CQHArqBuffer* buffer) const {
        return InicializaBuffer(buffer, GetBaseLocal());
    }
    long InicializaBuffer(CQHArqBuffer* buffer, bool replicado) const;
    // Takes lock n in the lock folder of the base chosen by replicado, as
    // the buffer's catalogue names it; 0 or the lock's code | 0x80040000.
    static long CriaMarca(CQHArqMarca* marca, const CQHArqBuffer& buffer, bool replicado,
                          uint8_t n);
};
