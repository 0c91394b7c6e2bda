/*
 * Lengthens the six monthly pre-sale and DAV families from version 1 to version 2. Converte passes
 * each family with its record lengths and a converter to ConverteArquivo, stopping at the first
 * failure. The lot converter also draws on a second monthly file, kept open in the object from one
 * record to the next and changed when the period changes. Those files are closed and marked for
 * removal before the final copy.
 */
#include "vbnucleo/arquivos/QHConversaoPVDAVV01pV02.h"

#include <cstdio>
#include <cstring>

#include "plataforma/SistemaArquivos.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/CodigosErroArquivo.h"
#include "vbnucleo/base/QHCaminhos.h"

namespace {

constexpr uint32_t kTamanhoQHPF = 32;

// Old and new record lengths and the bytes kept at the same offsets.
struct Familia {
    uint32_t antigo;
    uint32_t novo;
    size_t mantidos;
};
constexpr Familia kPVDAV{240, 272, 193};
constexpr Familia kItem{128, 136, 112};
constexpr Familia kComposicao{104, 120, 98};
// Nothing is kept in place: ConverteLote puts each lot field at its new offset.
constexpr Familia kLote{24, 40, 0};
constexpr Familia kParcela{16, 24, 16};
constexpr Familia kInfoOS{112, 128, 27};

// The converter holds its own copy of the lengths, so it stays valid after this call. The digest
// goes on after the copy because it depends on the record's content.
CQHConversaoBase::Conversor Mantem(const Familia& f, bool carimba) {
    return [f, carimba](const uint8_t* antigo, uint8_t* novo, uint32_t) -> long {
        std::memcpy(novo, antigo, f.mantidos);
        if (carimba && !CQHConversaoBase::CarimbaMD5(novo, f.novo)) return E_OUTOFMEMORY;
        return 0;
    };
}

// The text fields keep their offsets and adjoin: 27 + 52 = 79, 79 + 10 = 89.
long ConverteInfoOS(const uint8_t* antigo, uint8_t* novo, uint32_t) {
    std::memcpy(novo, antigo, kInfoOS.mantidos);
    CQHConversaoBase::CopiaTexto(novo + 27, antigo + 27, 52);  // NumeroSerie
    CQHConversaoBase::CopiaTexto(novo + 79, antigo + 79, 10);  // Placa
    CQHConversaoBase::CopiaTexto(novo + 89, antigo + 89, 12);  // Renavam
    return 0;
}

}  // namespace

// Called here because a base destructor can no longer reach this class's OnFinaliza.
CQHConversaoPVDAVV01pV02::~CQHConversaoPVDAVV01pV02() { Finaliza(); }

long CQHConversaoPVDAVV01pV02::OnFinaliza() {
    FechaQHPF();
    return CQHConversaoBase::OnFinaliza();
}

// Clears period and absence flag along with the file, so the next lot that needs one starts
// afresh. Calling it with nothing open is harmless.
void CQHConversaoPVDAVV01pV02::FechaQHPF() {
    if (m_qhpf) m_qhpf->Fecha();
    m_qhpf.reset();
    m_periodoQHPF = 0;
    m_qhpfAusente = false;
}

// Bytes 8 to 23 and 29 come from the old lot; 0 to 7 and 24 to 28 come from the auxiliary record,
// if there is one.
long CQHConversaoPVDAVV01pV02::ConverteLote(const uint8_t* antigo, uint8_t* novo,
                                            uint32_t periodo) {
    std::memcpy(novo + 8, antigo, 16);  // the four pointers
    novo[29] = antigo[16];              // TipoProducao
    uint32_t posicao = 0;
    std::memcpy(&posicao, antigo + 20, 4);
    // Position 0 means no auxiliary record; the fields it would fill keep what novo already had.
    if (posicao == 0) return 0;

    // Lots of the same month reuse the open file. Period 201201 opens "QHPF201201.DAT".
    if (!m_qhpf || m_periodoQHPF != periodo) {
        FechaQHPF();
        char nome[32];
        std::snprintf(nome, sizeof nome, "QHPF%06u.DAT", periodo);
        const std::string caminho = ConcatenaCaminho(nome, PastaDados());
        m_qhpf = std::make_unique<CQHArqEx>();
        m_periodoQHPF = periodo;
        // A replicated base never received these files: its lots convert as
        // from an empty file instead of failing at every run.
        if (Replicado && !sistemaarquivos::ArquivoComum(caminho)) {
            // m_qhpf stays set though unopened, so later lots of this month skip the lookup and
            // leave at the flag test below.
            m_qhpfAusente = true;
        } else if (const int e = m_qhpf->Abre(caminho, 'L', kTamanhoQHPF, false, true); e != 0) {
            return StatusArquivo(e);
        }
    }
    if (m_qhpfAusente) return 0;
    uint8_t auxiliar[kTamanhoQHPF] = {};
    if (const int e = m_qhpf->LeRegistro(posicao, auxiliar); e != 0) return StatusArquivo(e);
    std::memcpy(novo, auxiliar, 8);           // PIUnitario
    std::memcpy(novo + 24, auxiliar + 8, 4);  // PonteiroVelmoControleFCI
    novo[28] = auxiliar[12];                  // ConteudoImportado
    return 0;
}

long CQHConversaoPVDAVV01pV02::Converte(const REG_QH_VERSAO& versao) {
    if (VersaoGrupo(versao, GetIndiceVersao()) >= 2) return 0;
    if (!EsvaziaTransferencia()) return QH_E_TRANSFERENCIA;

    const CQHArquivos& a = Arquivos();
    struct Passo {
        std::string prefixo;
        Familia familia;
        Conversor conversor;
    } passos[] = {
        {a.GetArqPVDAV(Replicado, false), kPVDAV, Mantem(kPVDAV, true)},
        {a.GetArqPVDAVItem(Replicado, false), kItem, Mantem(kItem, false)},
        {a.GetArqPVDAVComposicao(Replicado, false), kComposicao, Mantem(kComposicao, false)},
        {a.GetArqPVDAVLoteItem(Replicado, false), kLote,
         [this](const uint8_t* antigo, uint8_t* novo, uint32_t periodo) {
             return ConverteLote(antigo, novo, periodo);
         }},
        {a.GetArqPVDAVParcela(Replicado, false), kParcela, Mantem(kParcela, false)},
        {a.GetArqPVDAVInfoOS(Replicado, false), kInfoOS, ConverteInfoOS},
    };
    for (const Passo& passo : passos) {
        const long r = ConverteArquivo(passo.prefixo, kNomeMes, passo.familia.antigo,
                                       passo.familia.novo, passo.conversor);
        if (r < 0) return r;
    }
    // The last month's file is still open here and must be closed before it can be removed.
    FechaQHPF();
    // The lot files that replace them must stand first.
    for (const std::string& caminho : ListaPrefixo(ConcatenaCaminho("QHPF", PastaDados()))) {
        ApagaAposCopia(caminho);
    }
    return CopiaArquivosConvertidos(2);
}
