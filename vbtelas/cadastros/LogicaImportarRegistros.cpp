/*
 * Lets the user pick tables, imports them through the data access and then stamps their dates. A
 * fixed table list ties together each check box, its date label and its bit; showing, marking and
 * collecting bits all walk that list. The import runs in strict order: collect the bits, clear the
 * last error, import, look for a warning, and stamp only when neither a failure nor a warning came
 * back. The dialog may close only after the stamping has succeeded too.
 */
#include "vbtelas/cadastros/LogicaImportarRegistros.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHDataEx.h"

using L = LogicaImportarRegistros;

namespace {

// The update stamp of each table in the master record, in table order.
std::vector<std::pair<uint32_t, uint32_t>> Carimbos(const CQHDadosMestre& m) {
    // Mostra pairs these rows with Tabelas by position, so both lists need the same order and
    // length. Row 2 is clients here and label 13016 there; a row added to just one list would put
    // dates on the wrong labels.
    return {
        {m.GetDataAtualizacaoUsuario(), m.GetHoraAtualizacaoUsuario()},
        {m.GetDataAtualizacaoFiliais(), m.GetHoraAtualizacaoFiliais()},
        {m.GetDataAtualizacaoClientes(), m.GetHoraAtualizacaoClientes()},
        {m.GetDataAtualizacaoVendedores(), m.GetHoraAtualizacaoVendedores()},
        {m.GetDataAtualizacaoFormasPagamento(), m.GetHoraAtualizacaoFormasPagamento()},
        {m.GetDataAtualizacaoCondicoesPagamento(), m.GetHoraAtualizacaoCondicoesPagamento()},
        {m.GetDataAtualizacaoMensagens(), m.GetHoraAtualizacaoMensagens()},
        {m.GetDataAtualizacaoTabPrecos(), m.GetHoraAtualizacaoTabPrecos()},
        {m.GetDataAtualizacaoUnidadesMedida(), m.GetHoraAtualizacaoUnidadesMedida()},
        {m.GetDataAtualizacaoProdutosServicos(), m.GetHoraAtualizacaoProdutosServicos()},
        {m.GetDataAtualizacaoEstoqueProdutos(), m.GetHoraAtualizacaoEstoqueProdutos()},
        {m.GetDataAtualizacaoEmissoresECF(), m.GetHoraAtualizacaoEmissoresECF()},
        {m.GetDataAtualizacaoEquipamentos(), m.GetHoraAtualizacaoEquipamentos()},
    };
}

}  // namespace

// Built once and shared. The bits do not follow the row order: users come first with 0x0002,
// branches second with 0x0001, and equipment jumps to 0x2000.
const std::vector<L::Tabela>& L::Tabelas() {
    static const std::vector<Tabela> tabelas = {
        {13004, "Usuários", 13014, 0x0002},
        {13005, "Filiais", 13015, 0x0001},
        {13006, "Clientes", 13016, 0x0004},
        {13007, "Vendedores", 13017, 0x0008},
        {13008, "Formas de Pagamento", 13018, 0x0010},
        {13009, "Condições de Pagamento", 13019, 0x0020},
        {13010, "Mensagens", 13020, 0x0040},
        {13011, "Tabelas de Preços", 13021, 0x0080},
        {13012, "Unidades de Medida", 13022, 0x0100},
        {13013, "Produtos/Serviços", 13023, 0x0200},
        {13029, "Estoque de Produtos", 13030, 0x0400},
        {13027, "Emissores ECF", 13028, 0x0800},
        {13025, "Equipamentos", 13026, 0x2000},
    };
    return tabelas;
}

void L::Mostra(const CQHDadosMestre& mestre, bool possuiManuvel) {
    m_manuvel = possuiManuvel;
    const auto carimbos = Carimbos(mestre);
    for (size_t i = 0; i < Tabelas().size(); ++i) {
        const auto [data, hora] = carimbos[i];
        // Only the date decides whether a label is empty; a date with time 0 is still formatted.
        m_valores.SetTexto(Tabelas()[i].rotulo,
                           data == 0 ? "" : CQHDataEx(data, hora).FormataDataHora());
    }
    m_valores.Habilita(IDC_EQUIPAMENTOS, m_manuvel);
    m_valores.Habilita(IDC_ROTULO_EQUIPAMENTOS, m_manuvel);
    // Takes away a mark left from an earlier call, so the disabled box does not look chosen.
    if (!m_manuvel) m_valores.Marca(IDC_EQUIPAMENTOS, false);
}

void L::MarcarTodos() {
    for (const Tabela& t : Tabelas()) {
        if (t.caixa != IDC_EQUIPAMENTOS || m_manuvel) m_valores.Marca(t.caixa, true);
    }
}

uint32_t L::BitsMarcados() const {
    uint32_t bits = 0;
    for (const Tabela& t : Tabelas()) {
        // Checks the module again because the box can also be marked through Valores(), and
        // equipment must not be imported without it.
        if (m_valores.Marcado(t.caixa) && (t.caixa != IDC_EQUIPAMENTOS || m_manuvel)) bits |= t.bit;
    }
    return bits;
}

L::Resultado L::Importa(CQHBufferDados* conexoes) {
    Resultado r;
    const uint32_t bits = BitsMarcados();
    if (bits == 0) {
        r.mensagem = kNadaMarcado;
        return r;
    }
    // The code is read again after a successful import, so an error left over from an earlier call
    // would pass for a warning and block the stamping.
    conexoes->GetUltimoErro()->Limpar();
    const long status = conexoes->AtualizarBaseDados(bits);
    const CQHDadosErro* erro = conexoes->GetUltimoErro();
    if (status < 0) {
        r.texto = erro->GetMensagemErro();
        r.tipo = erro->GetTipoErro();
        // With a text of its own the error needs no message number, so mensagem stays 0; 14 steps
        // in only when the text is empty.
        r.mensagem = r.texto.empty() ? kFalhou : 0;
        return r;
    }
    // A back end that offers no import answers success with a warning.
    if (erro->GetCodigoErro() != 0) {
        r.mensagem = erro->GetCodigoErro();
        r.tipo = erro->GetTipoErro();
        return r;
    }
    // Stamps exactly the bits that were imported. If this fails, the import has already happened,
    // but the result keeps fecha false and carries the negative status.
    r.status = conexoes->GravaDataAtualizacoes(bits);
    if (r.status < 0) {
        r.texto = conexoes->GetUltimoErro()->GetMensagemErro();
        r.mensagem = r.texto.empty() ? kFalhou : 0;
        return r;
    }
    r.mensagem = kImportado;
    r.fecha = true;
    return r;
}
