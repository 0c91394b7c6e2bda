#pragma once
// Document-to-view notices: the records that travel with a notice type
// through TrataNotificacao and UpdateAllViews. The kind tells the record.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/QHZVFCDados.h"

// Notice types (also the hint of UpdateAllViews).
enum TipoNotificacao : int {
    NOTIFICA_CARREGADOS = 1,
    NOTIFICA_SELECAO = 2,
    NOTIFICA_GRAVADO = 3,
    NOTIFICA_COPIA = 4,
    NOTIFICA_INCLUSAO = 5,
    NOTIFICA_EXIBE = 6,
    NOTIFICA_INICIALIZA = 7,
    NOTIFICA_FINALIZA = 8,
    NOTIFICA_FECHA_EMPRESA = 9,
    NOTIFICA_EMPRESA_ABERTA = 10,
    NOTIFICA_LIMPA = 11,
    NOTIFICA_COLETA = 12,
};

// Kinds of the notice records.
inline constexpr int32_t AVISO_REGISTRO = 12;
inline constexpr int32_t AVISO_REGISTROS = 16;
inline constexpr int32_t AVISO_GRAVADO = 20;
inline constexpr int32_t AVISO_GRAVADOS = 24;
inline constexpr int32_t AVISO_SELECAO = -2;
inline constexpr int32_t AVISO_COPIA = -4;

struct AvisoFramework {
    explicit AvisoFramework(int32_t t) : tipo(t) {}
    virtual ~AvisoFramework() = default;
    int32_t tipo;
};

// One record loaded: its position in the list view; the record is borrowed.
struct AvisoRegistro : AvisoFramework {
    AvisoRegistro() : AvisoFramework(AVISO_REGISTRO) {}
    int32_t posicao = 0;
    const void* registro = nullptr;
};

// Records loaded: the list view's selected rows and the records, borrowed.
struct AvisoRegistros : AvisoFramework {
    AvisoRegistros() : AvisoFramework(AVISO_REGISTROS) {}
    const std::vector<int32_t>* selecionadas = nullptr;
    std::vector<const void*> registros;
};

// A save finished: negative result a failure, 0 done, positive done with a
// result. The holders and the server code belong to the notice.
struct AvisoGravado : AvisoFramework {
    AvisoGravado() : AvisoFramework(AVISO_GRAVADO) {}
    int32_t resultado = 0;
    uint32_t numeroErro = 0;
    std::unique_ptr<uint16_t> codigoServidor;
    std::unique_ptr<CQHZVFCDados> dados;
};

struct AvisoGravados : AvisoFramework {
    AvisoGravados() : AvisoFramework(AVISO_GRAVADOS) {}
    int32_t resultado = 0;
    uint32_t numeroErro = 0;
    std::unique_ptr<uint16_t> codigoServidor;
    std::vector<std::unique_ptr<CQHZVFCDados>> dados;
};

// A view asks to select another record; the document answers in aceito.
struct PedidoSelecao : AvisoFramework {
    PedidoSelecao() : AvisoFramework(AVISO_SELECAO) {}
    uintptr_t valor1 = 0;
    uintptr_t valor2 = 0;
    bool aceito = false;
};

// A copy of the current record offered to the views.
struct AvisoCopia : AvisoFramework {
    AvisoCopia() : AvisoFramework(AVISO_COPIA) {}
    std::unique_ptr<CQHZVFCDados> dados;
};
