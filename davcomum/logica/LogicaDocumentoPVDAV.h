#pragma once
// The document rules of the pre-sale and DAV programs without a window:
// the user's rights, the enabling of the menu commands, the answer of a
// save and the copy of a stored document.

#include <cstdint>
#include <optional>

#include "davcomum/logica/ProgramaPVDAV.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"

// The rights of the program's kind (pre-sale: no refusal, no PDF).
struct PermissoesPVDAV {
    bool consultar = false;
    bool manter = false;
    bool recusar = false;
    bool descontoItem = false;
    bool pdf = false;

    static PermissoesPVDAV De(const ProgramaPVDAV& programa, const CQHDadosUsuarioPermissao& p);
};

// What the menu commands' enabling reads.
struct EstadoComandosPVDAV {
    bool empresaDaLinhaComando = false;
    bool empresaAberta = false;
    PermissoesPVDAV permissoes;
    uint64_t chave = 0;    // of the current record
    uint8_t situacao = 0;  // of the current record
    // Pre-sale ticket: the printer in use, the form's last branch, and the
    // branch prints the bar code.
    bool usaImpressoraNF = false;
    uint32_t ultimaFilial = 0;
    bool imprimeCodBarras = false;
    // DAV PDF: the branch's EquipamentoEmissorDAV; empty when its read failed.
    std::optional<uint8_t> equipamentoEmissorDAV;
};

struct HabilitacaoComando {
    bool habilitado = false;
    bool marcado = false;
};

HabilitacaoComando HabilitaComandoPVDAV(const ProgramaPVDAV& programa, int comando,
                                        const EstadoComandosPVDAV& estado);

// The answer of GravaPVDAV: a positive message number is shown (its low 16
// bits) as a warning and counts as saved; 0 and positive give the current
// record the written key; a negative status is returned unchanged. The
// server's refusal of a closed document (one a till is billing or has
// billed) stored nothing: the salesperson is told so (kMensagemNaoGravadoFechado),
// the current record keeps its key, and the status is returned (positive:
// no failure, nothing to keep in the list).
long TrataGravacaoPVDAV(long status, uint64_t chaveGravada, CQHDadosPVDAV* atual);
inline constexpr int32_t kMensagemNaoGravadoFechado = 740;

// A copy to be saved as a new document loses what belonged to the stored
// one and becomes pending.
void LimpaCopiaPVDAV(CQHDadosPVDAV* copia);

// The condition discount or surcharge shown in the totals.
CY DescontoAcrescimoCondicao(const CQHDadosPVDAV& documento);
