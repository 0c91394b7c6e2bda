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
// A server gone away (or one that forgot this session) stored nothing
// either: the salesperson is told so and kNaoGravadoServidorPerdido is
// returned, so that the program stays open with the document in its form
// to be saved again once the server is back.
long TrataGravacaoPVDAV(long status, uint64_t chaveGravada, CQHDadosPVDAV* atual);
inline constexpr int32_t kMensagemNaoGravadoFechado = 740;
inline constexpr long kNaoGravadoServidorPerdido = 1;

// When hr says the server was lost: shows kTextoServidorPerdidoPVDAV as a
// warning and answers true (the caller keeps the form as it is, in place of
// its fatal report).
bool AvisaServidorPerdidoPVDAV(long hr);
inline constexpr const char* kTextoServidorPerdidoPVDAV =
    "A conexão com o servidor foi perdida e o documento não foi gravado. Ele continua no "
    "formulário: grave-o novamente quando o servidor voltar.";

// A copy to be saved as a new document loses what belonged to the stored
// one and becomes pending.
void LimpaCopiaPVDAV(CQHDadosPVDAV* copia);

// The condition discount or surcharge shown in the totals.
CY DescontoAcrescimoCondicao(const CQHDadosPVDAV& documento);
