/*
 * Lists cash movements and payment form values of a period as rows under a heading of date, branch
 * and ECF. BuscaDados fetches both lists, turns each record into a REG_RELATORIO and appends it to
 * the group of its key. A second pass copies the rows one by one into m_registroAtual and calls
 * AdicionaRegistro. Both field methods read that member, so it has to be complete before the call.
 */
#include "vbnucleo/fiscais/QHRelatorioTotalizadores.h"

#include <vector>

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/MapaAgrupamento.h"
#include "vbnucleo/fiscais/TextosRelatorio.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadores.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"

using namespace textosrelatorio;

// Gives each of the four key fields one byte, from the top: ECF, branch, payment form, date. ECF
// 2, branch 1, form 0 and date 20260317 (low byte 0xDD) give 0x020100DD. BuscaDados leaves the
// payment form at 0, so the forms of one day share a group.
uint32_t CQHRelatorioTotalizadores::Hash(const KEY_FILIAL_ECF& c) {
    return (c.PonteiroECF << 24) | ((c.PonteiroFilial << 16) & 0xFFFFFF) |
           ((c.PonteiroFormaPagto << 8) & 0xFFFF) | (c.Data & 0xFF);
}

uint16_t CQHRelatorioTotalizadores::TipoCampo(uint16_t codigo) {
    return codigo == 202 || codigo == 203 ? kTipoValor : kTipoTexto;
}

// Works out which reads the chosen fields need; it has to run before LeEmissorFilial and the list
// searches, which rely on the flags. The flags are reset first so that a repeated run does not
// inherit earlier choices.
void CQHRelatorioTotalizadores::VerificaCamposEscolhidos() {
    m_lerFilial = false;
    m_lerEmissorECF = false;
    m_lerMovimento = false;
    for (const uint16_t codigo : CamposEscolhidos()) {
        // The date in 101 comes from the movement and value records, so choosing it requires the
        // lists as well.
        if (codigo == 101 || (codigo >= 200 && codigo <= 203)) m_lerMovimento = true;
        // The branch is found through the ECF record, so branch fields force the ECF read too.
        if (codigo == 102 || codigo == 103) m_lerFilial = m_lerEmissorECF = true;
        if (codigo >= 104 && codigo <= 107) m_lerEmissorECF = true;
    }
    m_possuiCampoSubordinado = m_lerMovimento;
}

// Fills the heading records of one row. The ECF must be read first, because its record holds the
// branch pointer; a pointer of 0 leaves the branch empty and is no error. Callers test for a
// negative result.
long CQHRelatorioTotalizadores::LeEmissorFilial(uint32_t ecf, REG_RELATORIO* linha) {
    CQHBufferDados* conexao = GetConexoes();
    if (m_lerEmissorECF) {
        if (const long status = conexao->LeBufferEmissorECF(ecf, &linha->EmissorECF, 255);
            status < 0) {
            return status;
        }
    }
    if (m_lerFilial && linha->EmissorECF.GetPonteiroFilial() != 0) {
        return conexao->LeBufferFilial(linha->EmissorECF.GetPonteiroFilial(), &linha->Filial);
    }
    return 0;
}

long CQHRelatorioTotalizadores::BuscaDados() {
    m_registrosPorIndice = false;
    VerificaCamposEscolhidos();
    const auto* filtro = Filtro<CQHDadosFiltroRelTotalizadores>();
    T_Lista<CQHDadosCupomMovimentoCaixa> movimentos;
    T_Lista<CQHDadosValorFormaPagamento> valores;
    CQHBufferDados* conexao = GetConexoes();
    long status = 0;
    if (m_lerMovimento) {
        _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS buscaMovimento{};
        buscaMovimento.DataInicial = filtro->GetDataInicial();
        buscaMovimento.DataFinal = filtro->GetDataFinal();
        buscaMovimento.PonteiroECF = filtro->GetPonteiroEmissorECF();
        buscaMovimento.PonteiroFilial = filtro->GetPonteiroFilial();
        if ((status = conexao->BuscaListaMovimentoCaixa(buscaMovimento, &movimentos)) < 0)
            return status;
        _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS buscaValor{};
        buscaValor.DataInicial = filtro->GetDataInicial();
        buscaValor.DataFinal = filtro->GetDataFinal();
        buscaValor.PonteiroECF = filtro->GetPonteiroEmissorECF();
        buscaValor.PonteiroFilial = filtro->GetPonteiroFilial();
        buscaValor.TipoOrigem = 0x57;
        if ((status = conexao->BuscaListaValorFormaPagamento(buscaValor, &valores)) < 0)
            return status;
    }
    // The lists also stay empty when none of the codes 101 and 200 to 203 was chosen, so such a
    // choice ends here as well.
    if (movimentos.GetQuantidade() == 0 && valores.GetQuantidade() == 0) return kSemDados;

    // Each key holds its rows in the order they were appended, so movements precede payment values
    // within a group.
    MapaAgrupamento<KEY_FILIAL_ECF, std::vector<REG_RELATORIO>> grupos(kBaldes, Hash);
    for (int i = 0; i < movimentos.GetQuantidade(); ++i) {
        const CQHDadosCupomMovimentoCaixa& m = movimentos.GetRef(i);
        REG_RELATORIO linha;
        linha.Data = m.GetData();
        if ((status = LeEmissorFilial(m.GetPonteiroECF(), &linha)) < 0) return status;
        KEY_FILIAL_ECF chave;
        chave.PonteiroECF = linha.EmissorECF.GetPonteiroECF();
        chave.PonteiroFilial = linha.Filial.GetPonteiroFilial();
        chave.Data = m.GetData();
        linha.Descricao = GetNomeMovimentoCaixa(m.GetTipo());
        // The type decides the column: 2 and 4 fill the first value, other types the second. The
        // unused column stays at zero.
        if (m.GetTipo() == 2 || m.GetTipo() == 4) {
            linha.PrimeiroValor = m.GetVlrAcumulado();
        } else {
            linha.SegundoValor = m.GetVlrAcumulado();
        }
        grupos[chave].push_back(linha);
    }
    for (int i = 0; i < valores.GetQuantidade(); ++i) {
        const CQHDadosValorFormaPagamento& v = valores.GetRef(i);
        REG_RELATORIO linha;
        linha.Data = v.GetDataMovimento();
        if ((status = LeEmissorFilial(v.GetPonteiroECF(), &linha)) < 0) return status;
        KEY_FILIAL_ECF chave;
        chave.PonteiroECF = v.GetPonteiroECF();
        chave.PonteiroFilial = linha.Filial.GetPonteiroFilial();
        chave.Data = v.GetDataMovimento();
        // A payment form pointer of 0 marks change given: there is no form record to read, so the
        // text is fixed and the amount goes to the second column alone.
        if (v.GetPonteiroFormaPgto() == 0) {
            linha.Descricao = "Troco";
            linha.SegundoValor = v.GetValorAcumulado();
        } else {
            // Declared inside the branch, so each record starts with an empty form.
            CQHDadosFormaPagto forma;
            if ((status = conexao->LeBufferFormaPagto(v.GetPonteiroFormaPgto(), &forma)) < 0)
                return status;
            linha.Descricao = forma.GetDescricao();
            // A real payment form uses both columns, the accumulated value first and the settled
            // one second.
            linha.PrimeiroValor = v.GetValorAcumulado();
            linha.SegundoValor = v.GetValorBaixado();
        }
        grupos[chave].push_back(linha);
    }

    status = 0;
    const long walk =
        grupos.ParaCada([&](const KEY_FILIAL_ECF&, const std::vector<REG_RELATORIO>& l) {
            for (size_t i = 0; i < l.size(); ++i) {
                m_linhaSubordinada = true;
                // Starting from an empty record drops the heading of the previous row, so a
                // subordinate row shows none.
                m_registroAtual = REG_RELATORIO();
                // With subordinate lines in use, only the first row of a group carries the
                // heading: of three rows, row 0 has it and rows 1 and 2 are subordinate. Without
                // them each row repeats the heading and counts as a main line.
                if (!(m_utilizaLinhaSubordinada && i > 0)) {
                    m_registroAtual.Filial = l[i].Filial;
                    m_registroAtual.EmissorECF = l[i].EmissorECF;
                    m_registroAtual.Data = l[i].Data;
                    m_linhaSubordinada = false;
                }
                m_registroAtual.Descricao = l[i].Descricao;
                m_registroAtual.PrimeiroValor = l[i].PrimeiroValor;
                m_registroAtual.SegundoValor = l[i].SegundoValor;
                if ((status = AdicionaRegistro()) < 0) return status;
            }
            // The L matters: the lambda's return type is deduced, and both returns must be long to
            // compile.
            return 0L;
        });
    // A negative result of the walk wins; otherwise the status of the last added row is returned,
    // or 0 if there was none.
    return walk < 0 ? walk : status;
}

// Supplies the heading fields. On a subordinate row the records here are empty, since the row was
// reset before being filled.
long CQHRelatorioTotalizadores::AdicionaCampo(uint16_t codigo, int32_t) {
    const REG_RELATORIO& r = m_registroAtual;
    switch (codigo) {
        case 101:
            AdicionaString(codigo, Data(r.Data), 14);
            break;
        case 102:
            AdicionaString(codigo, r.Filial.GetCodigo(), 12);
            break;
        case 103:
            AdicionaString(codigo, r.Filial.GetNomeFantasia(), 32);
            break;
        case 104:
            AdicionaString(codigo, r.EmissorECF.GetCodigo(), 12);
            break;
        case 105:
            AdicionaString(codigo, r.EmissorECF.GetMarca(), 24);
            break;
        case 106:
            AdicionaString(codigo, r.EmissorECF.GetModelo(), 24);
            break;
        case 107:
            AdicionaString(codigo, r.EmissorECF.GetNumeroSerial(), 32);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}

// Supplies the fields that change from row to row. Both amounts are printed with four decimals,
// the full precision of CURRENCY.
long CQHRelatorioTotalizadores::AdicionaCampoSubordinado(uint16_t codigo, int32_t) {
    const REG_RELATORIO& r = m_registroAtual;
    switch (codigo) {
        case 201:
            AdicionaString(codigo, r.Descricao, 32);
            break;
        case 202:
            AdicionaString(codigo, Valor(4, r.PrimeiroValor), 20);
            break;
        case 203:
            AdicionaString(codigo, Valor(4, r.SegundoValor), 20);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}
