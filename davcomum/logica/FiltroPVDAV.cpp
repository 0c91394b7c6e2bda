/*
 * Moves a list's filter between memory and the user's registry, turns it into the search record,
 * and applies the filter dialog's rules. Each program title has its own section, which the reader
 * and the writer build the same way. Keys are stored as separate period and position entries and
 * rebuilt on reading with one module number. The keep flag has no entry: the writer turns it into
 * values or zeros, and the reader derives it again from what it finds.
 */
#include "davcomum/logica/FiltroPVDAV.h"

#include "plataforma/Registro.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"

namespace {

// The module number of the pre-sale and DAV keys.
constexpr uint16_t kModulo = 518;

std::string Secao(const std::string& titulo) {
    return "Software\\ZV Revevuvo\\" + titulo + "\\Filtro";
}

// A missing entry reads as 0, which is also the "no restriction" value, so a first start gives an
// empty filter.
uint32_t Le(const std::string& secao, const char* nome) {
    return Registro::LeNumero(Colmeia::Usuario, secao, nome).value_or(0);
}

}  // namespace

bool FiltroPVDAV::Ativo() const {
    return chaveInicial != 0 || chaveFinal != 0 || dataInicial != 0 || dataFinal != 0 ||
           filial != 0 || vendedor != 0 || cliente != 0 || situacao != 0;
}

// The braces zero the whole record, so conditions not set here, such as the excluded situations,
// stay 0.
_REG_QH_FILTRO_PVDAVPS FiltroPVDAV::ParaBusca(uint8_t tipo) const {
    _REG_QH_FILTRO_PVDAVPS f{};
    f.ChaveCompostaInicial = chaveInicial;
    f.ChaveCompostaFinal = chaveFinal;
    f.DataInicialGravacao = dataInicial;
    f.DataFinalGravacao = dataFinal;
    f.PonteiroFilial = filial;
    f.PonteiroVendedor = vendedor;
    f.PonteiroCliente = cliente;
    f.SituacaoIncluida = situacao;
    f.TiposPVDAV = tipo;
    return f;
}

FiltroPVDAV LeFiltroPVDAV(const std::string& titulo) {
    const std::string s = Secao(titulo);
    FiltroPVDAV f;
    const uint32_t periodoInicial = Le(s, "ulChavePeriodoInicial");
    const uint32_t posicaoInicial = Le(s, "ulChavePosicaoInicial");
    const uint32_t periodoFinal = Le(s, "ulChavePeriodoFinal");
    const uint32_t posicaoFinal = Le(s, "ulChavePosicaoFinal");
    // With both parts 0 the key must come out as 0, or an empty profile would count as an active
    // filter.
    f.chaveInicial = CQHChaveComposta::CreateChaveComposta(TipoChaveMensal, kModulo, periodoInicial,
                                                           posicaoInicial);
    f.chaveFinal =
        CQHChaveComposta::CreateChaveComposta(TipoChaveMensal, kModulo, periodoFinal, posicaoFinal);
    f.dataInicial = Le(s, "ulDataInicialGravacao");
    f.dataFinal = Le(s, "ulDataFinalGravacao");
    f.filial = Le(s, "ulPonteiroFilial");
    f.vendedor = Le(s, "ulPonteiroVendedor");
    f.cliente = Le(s, "ulPonteiroCliente");
    // Only the low byte of the stored number is kept: 0x0111 would read as 0x11.
    f.situacao = static_cast<uint8_t>(Le(s, "cSituacao") & 0xFF);
    // Must follow every field above, since Ativo looks at all of them.
    f.manter = f.Ativo();
    return f;
}

bool GravaFiltroPVDAV(const std::string& titulo, const FiltroPVDAV& filtro) {
    const std::string s = Secao(titulo);
    const bool m = filtro.manter;
    // Period and position go through the 32-bit cast one by one; the whole 64-bit key would lose
    // its upper half.
    auto v = [m](uint64_t valor) { return m ? static_cast<uint32_t>(valor) : 0u; };
    const struct {
        const char* nome;
        uint32_t valor;
    } entradas[] = {
        {"ulChavePeriodoInicial", v(CQHChaveComposta::GetPeriodo(filtro.chaveInicial))},
        {"ulChavePosicaoInicial", v(CQHChaveComposta::GetPosicao(filtro.chaveInicial))},
        {"ulChavePeriodoFinal", v(CQHChaveComposta::GetPeriodo(filtro.chaveFinal))},
        {"ulChavePosicaoFinal", v(CQHChaveComposta::GetPosicao(filtro.chaveFinal))},
        {"ulDataInicialGravacao", v(filtro.dataInicial)},
        {"ulDataFinalGravacao", v(filtro.dataFinal)},
        {"ulPonteiroFilial", v(filtro.filial)},
        {"ulPonteiroVendedor", v(filtro.vendedor)},
        {"ulPonteiroCliente", v(filtro.cliente)},
        {"cSituacao", v(filtro.situacao)},
    };
    bool ok = true;
    // The write stands before "&& ok" so that one failed entry doesn't stop the later ones from
    // being tried.
    for (const auto& e : entradas)
        ok = Registro::GravaNumero(Colmeia::Usuario, s, e.nome, e.valor) && ok;
    return ok;
}

// Only the pointer is kept, so the document's filter must outlive this object. Null starts an
// empty edit, and Confirma then stores nothing.
LogicaFiltroPVDAV::LogicaFiltroPVDAV(FiltroPVDAV* documento)
    : m_documento(documento), m_edicao(documento ? *documento : FiltroPVDAV()) {}

void LogicaFiltroPVDAV::Limpa() {
    m_edicao = FiltroPVDAV();
    m_edicao.situacao = 1;
}

// The dates are compared first, so when both ranges are inverted the answer is 148. Equal ends
// pass, and so does an empty start: 0 to 20261201 is accepted, 20261201 to 0 is not.
int32_t LogicaFiltroPVDAV::Confirma() {
    if (m_edicao.dataFinal < m_edicao.dataInicial) return 148;
    if (CQHChaveComposta::ComparaChaveComposta(m_edicao.chaveInicial, m_edicao.chaveFinal) > 0)
        return 149;
    if (m_documento) *m_documento = m_edicao;
    return 0;
}
