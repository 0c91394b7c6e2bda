/*
 * Compares the version record of a base with the versions compiled into this build and rewrites
 * that record. The check reads record 0, closes the file and decides from the copy; a write goes
 * through AlteraRegistroVersao, which reads, lets the caller change the copy and stores it whole,
 * so fields the caller leaves alone survive. The check can itself end in such a write, when only
 * the base version differs. The group versions are handled as a row of 16-bit numbers found by
 * byte offset, so index order and field order must stay the same.
 */
#include "vbnucleo/arquivos/QHControleConversao.h"

#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferMestre.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHDataEx.h"

namespace {

uint32_t Hoje() {
    CQHDataEx hoje;
    hoje.SetDataAtual();
    return hoje.GetData();
}

// The caller keeps indice inside the row. Version i lies 2 * i bytes past kOffsetVersaoGrupo, so
// group 6 starts 12 bytes in.
uint16_t LeVersaoGrupo(const REG_QH_VERSAO& registro, int32_t indice) {
    uint16_t versao = 0;
    std::memcpy(&versao,
                reinterpret_cast<const unsigned char*>(&registro) + kOffsetVersaoGrupo + 2 * indice,
                sizeof versao);
    return versao;
}

void GravaVersao(REG_QH_VERSAO& registro, int32_t indice, uint16_t versao) {
    std::memcpy(reinterpret_cast<unsigned char*>(&registro) + kOffsetVersaoGrupo + 2 * indice,
                &versao, sizeof versao);
}

// Initialises the master buffer of the base. A controller without a company
// has no folder: bare names would land in whatever folder the process runs in.
long InicializaBuffer(CQHArqBufferMestre& buffer, const CZVInicializador& dono, bool replicado) {
    buffer.Replicado = replicado;
    const long r = buffer.Inicializa(dono.GetEmpresa(), dono.GetUsuario(), dono.GetNumeroSessao());
    if (r < 0) return r;
    if (!buffer.EstaInicializado()) {
        return replicado ? QH_E_SEM_DIRETORIO_REPLICADO : QH_E_SEM_DIRETORIO_DADOS;
    }
    return r;
}

}  // namespace

CQHControleConversao::~CQHControleConversao() { Finaliza(); }

long CQHControleConversao::VerificaVersao(_REG_QH_INF_VERSAOPS* info) {
    // Cleared before the first step that can fail, so a caller that gets an error reads zeros, not
    // leftovers.
    std::memset(info, 0, sizeof *info);
    REG_QH_VERSAO versao{};
    long inicio = 0;
    {
        // The scope ends the buffer's life before AtualizaArquivoVersao below opens the same file
        // for writing.
        CQHArqBufferMestre buffer;
        inicio = InicializaBuffer(buffer, *this, Replicado);
        if (inicio < 0) return inicio;
        CQHArqEx& arquivo = buffer.ArqVersao;
        int e = arquivo.Abre(buffer.Arquivos.GetArqVersao(Replicado, false), 'L',
                             kTamanhoRegistroVersao, false, true);
        if (e == 0) e = arquivo.LeRegistro(0, &versao);
        arquivo.Fecha();
        if (e != 0) return StatusArquivo(e);
    }

    info->VersaoBaseDados = versao.VersaoECF;
    info->NecessitaConversao = 0;

    // The loop looks at each group, because a newer one outweighs older ones: master at 2 beside
    // pre-sales at 4 is refused, not converted.
    bool iguais = true;
    bool maisNova = false;
    for (int32_t i = 0; i < kQuantidadeGruposVersao; ++i) {
        const uint16_t gravada = LeVersaoGrupo(versao, i);
        if (gravada != kVersoesGrupo[i]) iguais = false;
        if (gravada > kVersoesGrupo[i]) maisNova = true;
    }
    if (maisNova) return QH_E_VERSAO_BASE;
    // A run cut short after its last step still owes the base version, the
    // cleaning and the replication copies.
    if (iguais && !ConversaoInacabada()) {
        // A higher number is replaced too: 7 becomes 5. info keeps the number that was read.
        if (versao.VersaoECF != kVersaoBaseDados) return AtualizaArquivoVersao();
        return inicio;
    }
    info->NecessitaConversao = 1;
    return inicio;
}

long CQHControleConversao::AlteraRegistroVersao(const std::function<void(REG_QH_VERSAO&)>& altera) {
    CQHArqBufferMestre buffer;
    const long inicio = InicializaBuffer(buffer, *this, Replicado);
    if (inicio < 0) return inicio;
    CQHArqEx& arquivo = buffer.ArqVersao;
    REG_QH_VERSAO versao{};
    int e = arquivo.Abre(buffer.Arquivos.GetArqVersao(Replicado, false), 'G',
                         kTamanhoRegistroVersao, true, true);
    if (e == 0) e = arquivo.LeRegistro(0, &versao);
    if (e == 0) {
        altera(versao);
        e = arquivo.GravaCabecalho(&versao, kTamanhoRegistroVersao);
    }
    if (e == 0) e = arquivo.Flush();
    // The file is closed even after a failure; a close error is reported only when nothing failed
    // before it.
    const int fechamento = arquivo.Fecha();
    if (e == 0) e = fechamento;
    return e != 0 ? StatusArquivo(e) : inicio;
}

long CQHControleConversao::AtualizaArquivoVersao() {
    return AlteraRegistroVersao([](REG_QH_VERSAO& versao) {
        versao.VersaoECF = kVersaoBaseDados;
        // DataCriacao stays as read, so a file created here keeps 0 until GravaVersaoGrupo fills
        // it.
        versao.DataUltimaConversao = Hoje();
        // No step ever writes these groups, so an older number there would
        // ask for a conversion at every check, for ever.
        for (int32_t i = 0; i < kQuantidadeGruposVersao; ++i) {
            if (kGrupoSemConversao[i] && LeVersaoGrupo(versao, i) < kVersoesGrupo[i]) {
                GravaVersao(versao, i, kVersoesGrupo[i]);
            }
        }
    });
}

long CQHControleConversao::GravaVersaoGrupo(int32_t indice, uint16_t versao) {
    return AlteraRegistroVersao([&](REG_QH_VERSAO& registro) {
        if (indice >= 0 && indice < kQuantidadeGruposVersao) GravaVersao(registro, indice, versao);
        const uint32_t hoje = Hoje();
        registro.DataUltimaConversao = hoje;
        if (registro.DataCriacao == 0) registro.DataCriacao = hoje;
    });
}
