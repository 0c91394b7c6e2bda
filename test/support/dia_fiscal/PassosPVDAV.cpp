#include "test/support/dia_fiscal/PassosPVDAV.h"

#include "test/support/dia_fiscal/PassosServidor.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/regras/QHTrataDadosDAV.h"
#include "vbnucleo/regras/QHTrataDadosDAVOS.h"
#include "vbservidor/demo/PreparaDemo.h"

namespace passos_pvdav {

namespace {

bool Falha(std::string* erro, const std::string& texto, CQHBufferDados& f) {
    *erro = texto + ": error " + std::to_string(f.GetUltimoErro()->GetCodigoErro()) + " (" +
            std::to_string(f.GetUltimoErro()->GetHr()) + ")";
    return false;
}

// A document of the kind, two items at the table's prices, the first
// changed from one unit to three after it was typed (the change goes to
// the document's log); info, when given, describes what a service order
// services. Stored pending, cash "A Vista".
bool Grava(Dia& dia, CQHTrataDadosPVDAV& regras, uint8_t tipo, const CQHDadosPVDAVInfoOS* info,
           std::string* erro) {
    return passos_servidor::ComSupervisor(
        dia,
        [&](CQHBufferDados& f) {
            regras.Inicializa(CPreparaDemo::kEmpresa, dia.supervisor, dia.sessao);
            regras.SetConexoes(&f);
            CQHDadosMestreFilial filial;
            if (f.LeMestreFilial(1, &filial, 0) < 0)
                return Falha(erro, "cannot read the branch's master record", f);
            CQHDadosPVDAV documento;
            documento.SetTipoPVDAV(tipo);
            documento.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
            documento.SetPonteiroFilial(1);
            documento.SetPonteiroTabelaPrecoProduto(filial.GetPonteiroTabPrecoProduto());
            documento.SetPonteiroTabelaPrecoServico(filial.GetPonteiroTabPrecoServico());
            if (info) {
                // The serviced product: a lamp of the demo.
                CQHDadosPVDAVInfoOS servicado = *info;
                CQHDadosProdutoServico lampada;
                if (f.ExisteProdutoServico('P', "P0187", &lampada, 1) < 0)
                    return Falha(erro, "no product P0187", f);
                servicado.SetPonteiroProdutoChave(lampada.GetPonteiroProdutoServicoChave());
                documento.AdicionaInfoOS(servicado);
            }
            for (const char* codigo : {"P0013", "P0049"}) {
                CQHDadosProdutoServico produto;
                if (f.ExisteProdutoServico('P', codigo, &produto, 1) < 0)
                    return Falha(erro, std::string("no product ") + codigo, f);
                CQHDadosPVDAVItem item;
                item.SetPonteiroProdutoServicoChave(produto.GetPonteiroProdutoServicoChave());
                item.SetTipoProdutoServico('P');
                item.SetQuantidade(CyDe(10000));
                CQHDadosTabelaPrecoValor preco;
                item.SetVlrUnitario(
                    regras.GetPrecoUnitarioVenda(1, produto.GetPonteiroProdutoServicoChave(),
                                                 filial.GetPonteiroTabPrecoProduto(), &preco));
                item.SetPonteiroTabelaPreco(filial.GetPonteiroTabPrecoProduto());
                item.SetTipoDescontoDigitado(CQHDadosPVDAV::kDescontoValor);
                if (!regras.InsereItemPVDAV(&documento, &item, false, false))
                    return Falha(erro, std::string("the item ") + codigo + " was refused", f);
            }
            CQHDadosPVDAVItem antigo = documento.GetItem(0);
            CQHDadosPVDAVItem novo = antigo;
            novo.SetQuantidade(CyDe(30000));
            if (!regras.AlteraItemPVDAV(&documento, &antigo, &novo))
                return Falha(erro, "the item change was refused", f);
            documento.SetItem(0, novo);
            regras.AtualizaCondicaoPagto(1, &documento);
            documento.SetPonteiroFormaPagto(1);
            if (!regras.ValidarGravacao(&documento))
                return Falha(erro, "the document was refused by its rules", f);
            uint64_t chave = 0;
            if (f.GravaPVDAV(0, &documento, &chave) < 0 || chave == 0)
                return Falha(erro, "the document was not stored", f);
            return true;
        },
        erro);
}

}  // namespace

bool DAVItensAlterados(Dia& dia, std::string* erro) {
    CQHTrataDadosDAV regras;
    return Grava(dia, regras, CQHDadosPVDAV::kTipoDAV, nullptr, erro);
}

// The order services a product of the demo, by its serial number, brand
// and model (the demo's brand 1 and its model 2).
bool DAVOS(Dia& dia, std::string* erro) {
    CQHDadosPVDAVInfoOS info;
    info.SetTipoItemConserto(2);
    info.SetPonteiroMarca(1);
    info.SetPonteiroModelo(2);
    info.SetNumeroSerie("LED-2026-0001");
    CQHTrataDadosDAVOS regras;
    return Grava(dia, regras, CQHDadosPVDAV::kTipoDAVOS, &info, erro);
}

}  // namespace passos_pvdav
