/*
 * Checks the files of the Velmo connection group, one family after another. Record layouts are
 * tables of fields, each with a byte offset, a rule and a caption; AplicaTabela walks a table and
 * calls the matching base check. CheckFamilia obtains a family's buffer, asks it which files exist
 * and runs each through VerificaArquivo, which hands over the records. CheckEmpresa does this by
 * itself because its file has a single record and must exist. Findings become messages, while a
 * negative status stops the group. CheckBuffer has to be set before the run.
 */
#include "vbnucleo/check/QHCheckConexaoVelmo.h"

#include <cstring>

#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/QHArqBufferCtrlAtualizacao.h"
#include "vbnucleo/arquivos/QHArqBufferEmpresa.h"
#include "vbnucleo/arquivos/QHArqBufferFilial.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckConexaoVelmoCampos.h"
#include "vbnucleo/check/QHCheckMensagens.h"

using namespace camposvelmo;
using namespace mensagenscheck;

namespace {

constexpr uint8_t kErro = CQHDadosTipoMensagem::kErro;
constexpr uint8_t kAviso = CQHDadosTipoMensagem::kAviso;

// Copies the bytes out because a record is a plain byte buffer: casting the pointer could break
// alignment and aliasing rules. The value is taken in the machine's own byte order.
template <class T>
T Le(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Date at 0, time at 4, then filler from 8 for 504 bytes, which ends exactly at the record length
// of 512 used in CheckControleAtualizacao.
constexpr C kControleAtualizacao[] = {
    Data(0, "Data Atualização Filial", true),
    Hora(4, "Hora Atualização Filial", true),
    Filler(8, 504),
};

// Offsets are bytes from the start of the 512-byte record. The filler runs from 180 to 480, where
// the 32 bytes of the MD5 begin. A 16-bit version can't exceed 65535, so the range 1 to 65535 in
// effect reports only zero.
constexpr C kEmpresa[] = {
    F16(12, "Versão Velmo", 1, 65535),
    Texto(14, 150, "Razão Social", true),
    Ind(164, "Possui Velmo Contábil"),
    Ind(165, "Possui Velmo Fiscal"),
    Ind(166, "Possui Velmo Gerenciador"),
    Ind(167, "Possui Velmo Financeiro"),
    Ind(168, "Possui Velmo Estoque"),
    Ind(169, "Possui Velmo Comercial"),
    Ind(170, "Possui Velmo Manuvel"),
    Ind(171, "Possui Velmo ECF"),
    Ind(172, "Possui Velmo Produção"),
    Ind(173, "Possui Velmo MPE"),
    Ind(174, "Possui Velmo NFE Eletrônica"),
    Ind(175, "Possui Velmo NFE Eletrônica Serviço"),
    Ind(176, "Possui Conector NFE"),
    Ind(177, "Possui NFE ZV"),
    Ind(178, "Possui VbPivo"),
    Filler(180, 300),
    MD5(480),
};

// Fields must stay in step with the 752-byte record: a text's offset plus its width gives the next
// offset, as 38 + 150 = 188, and the filler at 675 with 45 bytes ends at the MD5 at 720. Texto
// entries carry a required flag; Fim entries go to VerificaFimTexto, which takes none. An
// unexpected person type is a warning, not an error.
constexpr C kFilial[] = {
    Ref(20, R::Cliente, false),
    Texto(32, 6, "Código", true),
    Texto(38, 150, "Razão Social", false),
    Fim(188, 40, "Nome Fantasia"),
    Texto(228, 20, "CNPJ/CPF", false),
    Texto(248, 20, "Inscrição Estadual", false),
    Texto(268, 20, "Inscrição Municipal", false),
    Fim(288, 60, "Endereço"),
    Texto(348, 6, "Número", false),
    Fim(354, 40, "Bairro"),
    Fim(394, 40, "Complemento Endereço"),
    Texto(434, 42, "Município", false),
    Texto(476, 4, "Estado", false),
    Texto(480, 10, "CEP", false),
    Texto(490, 6, "DDD", false),
    Texto(496, 10, "Telefone", false),
    Texto(506, 10, "Fax", false),
    Fim(516, 60, "Titular"),
    Fim(576, 60, "Email"),
    Texto(636, 8, "Código CFOP Produto", true),
    Texto(644, 8, "Código CFOP Mercadoria", true),
    Texto(652, 8, "Código CFOP Substituição Tributária", true),
    Texto(660, 8, "Código CFOP Serviço", true),
    Conj(668, "Tipo Pessoa", "FJ", 2, kAviso),
    Ind(669, "Contribuinte IPI"),
    Ind(670, "Optante Simples"),
    Ind(671, "Utiliza NFe ZV"),
    Ind(672, "Excluído"),
    Ind(673, "Programa Concessão Créditos Lei 415908"),
    Ind(674, "Exerce Comércio Atacadista/Varejista"),
    Filler(675, 45),
    MD5(720),
};

}  // namespace

long CQHCheckConexaoVelmo::Executa(const _REG_QH_FILTRO_CHECKPS& filtro) {
    // The filter's flag for this group goes to ExecutaGrupo together with the title and the work
    // to run.
    return ExecutaGrupo(filtro.ConexaoVelmo, "CONEXÃO VELMO", [this]() -> long {
        using Rotina = long (CQHCheckConexaoVelmo::*)();
        // The array order is the order in which the families run and their messages appear.
        static constexpr Rotina kFamilias[] = {
            &CQHCheckConexaoVelmo::CheckControleAtualizacao,
            &CQHCheckConexaoVelmo::CheckEmpresa,
            &CQHCheckConexaoVelmo::CheckFilial,
            &CQHCheckConexaoVelmo::CheckUsuario,
            &CQHCheckConexaoVelmo::CheckCliente,
            &CQHCheckConexaoVelmo::CheckVendedor,
            &CQHCheckConexaoVelmo::CheckFormaPagto,
            &CQHCheckConexaoVelmo::CheckCondicaoPagto,
            &CQHCheckConexaoVelmo::CheckMensagem,
            &CQHCheckConexaoVelmo::CheckTabelaPreco,
            &CQHCheckConexaoVelmo::CheckUnidadeMedida,
            &CQHCheckConexaoVelmo::CheckProdutoServico,
            &CQHCheckConexaoVelmo::CheckCtrlEstoque,
            &CQHCheckConexaoVelmo::CheckSaldoEstoque,
            &CQHCheckConexaoVelmo::CheckECF,
            &CQHCheckConexaoVelmo::CheckEquipamento,
            &CQHCheckConexaoVelmo::CheckMarcaModelo,
            &CQHCheckConexaoVelmo::CheckCategoria,
        };
        long resultado = 0;
        for (Rotina familia : kFamilias) {
            resultado = (this->*familia)();
            // A negative status ends the group and the remaining families are not checked. Bad
            // records don't come this way: they are messages, and the run goes on.
            if (resultado < 0) return resultado;
        }
        return resultado;
    });
}

// Applies the rules in table order, so messages for a record follow the table. r must point to at
// least tamanho bytes, and offsets and widths are not checked against that size, so a table has to
// fit its record.
void CQHCheckConexaoVelmo::AplicaTabela(const uint8_t* r, uint32_t tamanho,
                                        std::span<const Campo> tabela,
                                        const PassoEspecial& especial) {
    for (const Campo& c : tabela) {
        const uint8_t* p = r + c.offset;
        const char* texto = reinterpret_cast<const char*>(p);
        switch (c.regra) {
            case Regra::Texto:
                VerificaTexto(texto, c.largura, c.legenda, c.obrigatorio);
                break;
            case Regra::FimTexto:
                VerificaFimTexto(texto, c.largura, c.legenda);
                break;
            case Regra::Filler:
                VerificaFiller(p, c.largura);
                break;
            case Regra::Indicador:
                VerificaIndicador(c.legenda, *p);
                break;
            case Regra::Faixa8:
                // The table holds bounds in one type for all widths, so they are narrowed here to
                // the field's size; a bound that does not fit the field would be cut.
                VerificaFaixa8(c.legenda, static_cast<uint8_t>(c.minimo),
                               static_cast<uint8_t>(c.maximo), *p);
                break;
            case Regra::Faixa16:
                VerificaFaixa16(c.legenda, static_cast<uint16_t>(c.minimo),
                                static_cast<uint16_t>(c.maximo), Le<uint16_t>(p));
                break;
            case Regra::Faixa64:
                VerificaFaixa(c.legenda, c.minimo, c.maximo, Le<int64_t>(p));
                break;
            case Regra::Conjunto:
                // The search length is given explicitly, so the terminator of the set's literal
                // does not count. With "FJ" and 2, a zero byte in the field is not found and is
                // reported.
                if (std::memchr(c.conjunto, *p, c.quantos) == nullptr)
                    AdicionaRegistro(c.tipo, kConjunto, c.legenda, *p);
                break;
            case Regra::TipoPS:
                if (*p != 'P' && *p != 'S') AdicionaRegistro(kErro, kTipoProdutoServico, *p);
                break;
            case Regra::CasasDecimais:
                // 0, 2 and 3 decimal places are accepted; 1 is reported.
                if (*p != 0 && *p != 2 && *p != 3) AdicionaRegistro(kErro, kCasasDecimais, *p);
                break;
            case Regra::SituacaoTributaria:
                VerificaSituacaoTributaria(*p);
                break;
            case Regra::TipoPagamento:
                VerificaTipoPagamento(*p);
                break;
            case Regra::TipoTEF:
                VerificaTipoTEF(*p);
                break;
            case Regra::Data:
                VerificaData(Le<uint32_t>(p), c.legenda, c.obrigatorio);
                break;
            case Regra::Hora:
                VerificaHora(Le<uint32_t>(p), c.legenda, c.obrigatorio);
                break;
            case Regra::MD5:
                // Takes the whole record and its length, not the field pointer, so the offset in
                // the table plays no part in the call.
                VerificaMD5(r, tamanho);
                break;
            case Regra::Filial:
                VerificaFilial(Le<uint32_t>(p), c.obrigatorio);
                break;
            case Regra::Cliente:
                VerificaCliente(Le<uint32_t>(p), c.obrigatorio);
                break;
            case Regra::TabelaPreco:
                VerificaTabelaPreco(Le<uint32_t>(p));
                break;
            case Regra::FormaPagto:
                VerificaFormaPagto(Le<uint32_t>(p), c.obrigatorio);
                break;
            case Regra::CondicaoPagto:
                VerificaCondicaoPagto(Le<uint32_t>(p), c.obrigatorio);
                break;
            case Regra::ProdutoServicoChave:
                VerificaProdutoServicoChave(Le<uint32_t>(p), c.obrigatorio);
                break;
            case Regra::UnidadeMedida:
                VerificaUnidadeMedida(Le<uint32_t>(p));
                break;
            case Regra::Categoria:
                VerificaCategoria(Le<uint32_t>(p), c.obrigatorio);
                break;
            case Regra::MarcaModelo:
                VerificaMarcaModelo(Le<uint32_t>(p));
                break;
            case Regra::ECF:
                VerificaECF(Le<uint32_t>(p), c.obrigatorio);
                break;
            case Regra::Usuario:
                VerificaUsuario(Le<uint32_t>(p), c.obrigatorio);
                break;
            case Regra::Especial:
                // The rule number travels in minimo, and the handler gets the whole record so that
                // it can compare several fields. Families without special rules pass an empty
                // function, and calling that would throw.
                if (especial) especial(static_cast<int>(c.minimo), r);
                break;
        }
    }
}

// Runs a family's files in the order given. The buffer is used to find out which files exist; the
// records are read by VerificaArquivo from the path.
long CQHCheckConexaoVelmo::CheckFamilia(const std::function<long(CQHArqBuffer**)>& obtem,
                                        std::span<const ArquivoFamilia> arquivos) {
    CQHArqBuffer* buffer = nullptr;
    // With no CheckBuffer, obtem is not called, which is why the getters passed in can use
    // CheckBuffer without testing it.
    const long status = CheckBuffer == nullptr ? E_FAIL : obtem(&buffer);
    if (status < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return status;
    }
    long resultado = 0;
    for (const ArquivoFamilia& a : arquivos) {
        // A file that does not exist is passed over without a message; if none exists the family
        // returns 0.
        if (buffer->ExisteArquivo(a.bit, 0, false) != 1) continue;
        const std::string caminho = (Arquivos().*a.caminho)(GetBaseLocal(), false);
        // The inner functions hold references to caminho and a, so they must finish before this
        // loop step ends.
        resultado = ExecutaArquivo(a.rotulo, [&] {
            return VerificaArquivo(caminho, nullptr, a.tamanho, [&](const uint8_t* r) {
                AplicaTabela(r, a.tamanho, a.tabela, a.especial);
            });
        });
        if (resultado < 0) return resultado;
    }
    return resultado;
}

long CQHCheckConexaoVelmo::CheckControleAtualizacao() {
    const ArquivoFamilia arquivos[] = {
        {0x1,
         "controle atualização",
         &CQHArquivos::GetArqCtrlAtualizacao,
         512,
         kControleAtualizacao,
         {}},
    };
    return CheckFamilia(
        [this](CQHArqBuffer** saida) -> long {
            // The getter wants a pointer to the derived buffer type, and its address can't stand
            // in for a CQHArqBuffer**. A typed local receives the buffer, and the assignment
            // converts it to the base.
            CQHArqBufferCtrlAtualizacao* b = nullptr;
            const long r = CheckBuffer->GetBufferCtrlAtualizacao(&b);
            if (r >= 0) *saida = b;
            return r;
        },
        arquivos);
}

long CQHCheckConexaoVelmo::CheckEmpresa() {
    CQHArqBufferEmpresa* buffer = nullptr;
    const long status = CheckBuffer == nullptr ? E_FAIL : CheckBuffer->GetBufferEmpresa(&buffer);
    if (status < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return status;
    }
    if (buffer->ExisteArquivo(0x1, 0, false) != 1) {
        // Unlike in CheckFamilia, a missing file is an error message here. The status is still 0,
        // so the families after this one are checked.
        AdicionaMensagem(FormataMensagem(kArquivoNaoExiste, "empresa"), kErro);
        return 0;
    }
    const std::string caminho = Arquivos().GetArqEmpresa(GetBaseLocal(), false);
    return ExecutaArquivo("empresa", [&] {
        // The single-record routine starts at position 0, where this file keeps its data;
        // VerificaArquivo would treat that record as a header.
        return VerificaArquivoUnico(caminho, 512,
                                    [&](const uint8_t* r) { AplicaTabela(r, 512, kEmpresa); });
    });
}

long CQHCheckConexaoVelmo::CheckFilial() {
    // 752 is the record length and must match kFilial, whose MD5 starts at 720 and takes the last
    // 32 bytes. The empty braces mean no special rules.
    const ArquivoFamilia arquivos[] = {
        {0x1, "filial", &CQHArquivos::GetArqFilial, 752, kFilial, {}},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(Filial), arquivos);
}
