/*
 * Rewrites five families of coupon day files into longer records, working in the transfer folder
 * and leaving the data folder alone until the final copy-back. Converte pairs each family with its
 * old and new length and a record converter. The converters copy fixed byte ranges, while the lot
 * converter also looks up a second file of the same day, which stays open in m_auxiliar from one
 * lot to the next. That file must be closed before its family is marked for deletion.
 */
#include "vbnucleo/arquivos/QHConversaoCupomFiscalV01pV02.h"

#include <cstdio>
#include <cstring>

#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHCaminhos.h"

namespace {

constexpr uint32_t kTamanhoAuxiliar = 32;

struct Texto {
    size_t offset;
    size_t largura;
};

// Serves the fields that keep their place: one offset is used for both records, so a field that
// moves needs its own CopiaTexto call.
void CopiaTextos(uint8_t* novo, const uint8_t* antigo, std::initializer_list<Texto> textos) {
    for (const Texto& t : textos)
        CQHConversaoBase::CopiaTexto(novo + t.offset, antigo + t.offset, t.largura);
}

// The version 2 digests were never checked on reading: a failed stamp is ignored.
long ConverteCupom(const uint8_t* antigo, uint8_t* novo, uint32_t) {
    // The emitter's text position goes in at byte 96, so what followed shifts up by 8: the price
    // table at old byte 160 is read at 168 from now on. Old bytes 218 to 223 and those from 232 on
    // are not carried over.
    std::memcpy(novo, antigo, 96);
    std::memcpy(novo + 96, antigo + 224, 8);  // MD5_Emissor text position
    std::memcpy(novo + 104, antigo + 96,
                112);  // ChaveCompostaPVDAV ... PonteiroUsuarioCancelamento
    std::memcpy(novo + 216, antigo + 208, 10);  // TipoDescontoDigitado ... IntegradoEstoque
    CQHConversaoBase::CarimbaMD5(novo, 312);
    return 0;
}

// Old bytes 264 to 271 move forward to 176, and the fields from old byte 176 to 251 shift up by 8.
// The text fields go through CopiaTexto one at a time because they need their own widths; the
// blocks around them are copied raw.
long ConverteItem(const uint8_t* antigo, uint8_t* novo, uint32_t) {
    std::memcpy(novo, antigo, 176);
    std::memcpy(novo + 176, antigo + 264, 8);
    std::memcpy(novo + 184, antigo + 176, 40);
    CQHConversaoBase::CopiaTexto(novo + 224, antigo + 216, 6);  // CodigoAliquota
    CQHConversaoBase::CopiaTexto(novo + 230, antigo + 222, 4);  // CodigoSituacaoTributaria
    CQHConversaoBase::CopiaTexto(novo + 234, antigo + 226, 4);  // CodigoCSOSN
    CQHConversaoBase::CopiaTexto(novo + 238, antigo + 230, 4);  // CodigoTributacaoSaidaIPI
    CQHConversaoBase::CopiaTexto(novo + 242, antigo + 234, 8);  // CodigoCFOP
    std::memcpy(novo + 250, antigo + 242, 10);
    // Stamped last, since the digest has to cover the finished record; a field written after this
    // would no longer match it.
    CQHConversaoBase::CarimbaMD5(novo, 352);
    return 0;
}

// No field moves: the texts fill bytes 52 to 151 without a gap (52+10=62, 62+14=76 and so on) and
// the record just grows at its end. Old bytes from 158 on are dropped, and no digest is stamped.
long ConverteTEF(const uint8_t* antigo, uint8_t* novo, uint32_t) {
    std::memcpy(novo, antigo, 52);
    std::memcpy(novo + 152, antigo + 152, 6);
    CopiaTextos(novo, antigo, {{52, 10}, {62, 14}, {76, 22}, {98, 8}, {106, 32}, {138, 14}});
    return 0;
}

// Built like ConverteTEF: the eight texts join up from byte 58 to 169, three plain bytes follow,
// and old bytes from 173 on are dropped.
long ConverteCheque(const uint8_t* antigo, uint8_t* novo, uint32_t) {
    std::memcpy(novo, antigo, 58);
    std::memcpy(novo + 170, antigo + 170, 3);
    CopiaTextos(novo, antigo,
                {{58, 4}, {62, 22}, {84, 22}, {106, 22}, {128, 20}, {148, 14}, {162, 4}, {166, 4}});
    return 0;
}

}  // namespace

// Called here because a virtual call made from the base destructor would no longer reach this
// class's OnFinaliza.
CQHConversaoCupomFiscalV01pV02::~CQHConversaoCupomFiscalV01pV02() { Finaliza(); }

// Also covers a run that stopped in the middle of a lot file, where ConverteLote left the day's
// file open.
long CQHConversaoCupomFiscalV01pV02::OnFinaliza() {
    FechaAuxiliar();
    return CQHConversaoBase::OnFinaliza();
}

// Can be called with nothing open. Clearing the day as well makes the next lot that needs the file
// open it again.
void CQHConversaoCupomFiscalV01pV02::FechaAuxiliar() {
    if (m_auxiliar) m_auxiliar->Fecha();
    m_auxiliar.reset();
    m_periodoAuxiliar = 0;
}

// Bytes 20 to 23 of an old lot are a record number in the auxiliary file of the same day. Zero
// means the lot has none, and its added fields stay as they came in the new buffer. Otherwise that
// record supplies bytes 0 to 7, 24 to 27 and 29.
long CQHConversaoCupomFiscalV01pV02::ConverteLote(const uint8_t* antigo, uint8_t* novo,
                                                  uint32_t dia) {
    std::memcpy(novo + 8, antigo, 16);  // the four pointers
    novo[28] = antigo[16];              // TipoProducao
    uint32_t referencia = 0;
    std::memcpy(&referencia, antigo + 20, 4);
    if (referencia == 0) return 0;
    // Lots of one day share the open file; a new day closes it and opens its own, for example
    // QHCXIF20120105.DAT for day 20120105.
    if (!m_auxiliar || m_periodoAuxiliar != dia) {
        FechaAuxiliar();
        char nome[32];
        std::snprintf(nome, sizeof nome, "QHCXIF%08u.DAT", dia);
        m_auxiliar = std::make_unique<CQHArqEx>();
        m_periodoAuxiliar = dia;
        const int e = m_auxiliar->Abre(ConcatenaCaminho(nome, PastaDados()), 'L', kTamanhoAuxiliar,
                                       false, true);
        // The object and its day are already set at this point, so they are cleared again;
        // otherwise the next lot of that day would read from a file that never opened. The error
        // ends the conversion.
        if (e != 0) {
            FechaAuxiliar();
            return StatusArquivo(e);
        }
    }
    uint8_t auxiliar[kTamanhoAuxiliar] = {};
    if (const int e = m_auxiliar->LeRegistro(referencia, auxiliar); e != 0) return StatusArquivo(e);
    std::memcpy(novo, auxiliar, 8);           // PIUnitario
    std::memcpy(novo + 24, auxiliar + 8, 4);  // PonteiroVelmoControleFCI
    novo[29] = auxiliar[12];                  // ConteudoImportado
    return 0;
}

long CQHConversaoCupomFiscalV01pV02::Converte(const REG_QH_VERSAO& versao) {
    if (VersaoGrupo(versao, GetIndiceVersao()) >= 2) return 0;
    if (!EsvaziaTransferencia()) return QH_E_TRANSFERENCIA;
    const CQHArquivos& a = Arquivos();
    struct Passo {
        std::string prefixo;
        uint32_t antigo;
        uint32_t novo;
        Conversor conversor;
    } passos[] = {
        {a.GetArqCupomCupom(Replicado, false), 264, 312, ConverteCupom},
        {a.GetArqCupomItem(Replicado, false), 304, 352, ConverteItem},
        {a.GetArqCupomItemLote(Replicado, false), 24, 40,
         [this](const uint8_t* antigo, uint8_t* novo, uint32_t dia) {
             return ConverteLote(antigo, novo, dia);
         }},
        {a.GetArqCupomTEF(Replicado, false), 168, 192, ConverteTEF},
        {a.GetArqCupomCheque(Replicado, false), 184, 216, ConverteCheque},
    };
    for (const Passo& passo : passos) {
        const long r =
            ConverteArquivo(passo.prefixo, kNomeDia, passo.antigo, passo.novo, passo.conversor);
        // Leaves before the copy-back, so the data folder still holds its version 1 files and the
        // step can be run again.
        if (r < 0) return r;
    }
    // The last day's file may still be open from the lot conversion, and an open file could resist
    // deletion.
    FechaAuxiliar();
    for (const std::string& caminho : ListaPrefixo(ConcatenaCaminho("QHCXIF", PastaDados()))) {
        ApagaAposCopia(caminho);
    }
    return CopiaArquivosConvertidos(2);
}
