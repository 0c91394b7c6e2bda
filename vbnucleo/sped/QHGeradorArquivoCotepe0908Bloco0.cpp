// Block 0 of the EFD file: opening, the branch, its substitute taxpayers and
// accountant, and the participants, units, products, natures and
// observations that the other blocks registered.
#include "vbnucleo/regras/QHRotinasAuxiliares.h"
#include "vbnucleo/sped/LinhaCotepe0908.h"
#include "vbnucleo/sped/QHGeradorArquivoCotepe0908.h"

// Turns the branch record, the COTEPE data and the lookup maps into the lines of block 0.
// CarregarBloco0 sets the order of the registers; apart from 0001 and 0990, which go through
// Abertura and Fechamento, a CarregarCampos method fills one CLinhaCotepe0908 and hands the text
// to AdicionaLinha under the register's id. The maps must already hold what the other blocks
// looked up, so this block has to run after them. Its own walk over the products can still add
// units. A failed data read, a missing accountant or an unreadable unit stops the block; 0000 has
// its own method, which CarregarBloco0 does not call.
bool CQHGeradorArquivoCotepe0908::CarregarBloco0() {
    if (!BuscarDadosBloco0()) return false;
    CarregarCampos0005();
    for (int i = 0; i < DadosAtoCotepe.GetQuantidadeContribuinteSubstituto(); ++i) {
        CarregarCampos0015(i);
    }
    if (!CarregarCampos0100()) return false;
    for (auto* mapa : {&MapaClientes, &MapaFornecedores}) {
        POSITION p = mapa->GetStartPosition();
        // GetNextAssoc moves p on and leaves it null after the last entry; an empty map starts at
        // null and adds no line.
        while (p != nullptr) {
            uint32_t numero = 0;
            CQHDadosCliente participante;
            mapa->GetNextAssoc(p, numero, participante);
            CarregarCampos0150(&participante);
        }
    }
    // Every unit a product names gets its 0190 line, also the units of
    // products no other register looked up; 0190 stays ahead of 0200.
    POSITION p = MapaProdutos.GetStartPosition();
    while (p != nullptr) {
        uint32_t numero = 0;
        CQHDadosProdutoServico produto;
        MapaProdutos.GetNextAssoc(p, numero, produto);
        CQHDadosUnidadeMedida unidade;
        // Called for its side effect: the lookup registers the unit in MapaUnidades, and the local
        // copy is dropped. The walk over MapaUnidades must therefore start only after this loop
        // has ended.
        if (!GetUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade)) return false;
    }
    p = MapaUnidades.GetStartPosition();
    while (p != nullptr) {
        uint32_t numero = 0;
        CQHDadosUnidadeMedida unidade;
        MapaUnidades.GetNextAssoc(p, numero, unidade);
        CarregarCampos0190(&unidade);
    }
    p = MapaProdutos.GetStartPosition();
    while (p != nullptr) {
        uint32_t numero = 0;
        CQHDadosProdutoServico produto;
        MapaProdutos.GetNextAssoc(p, numero, produto);
        if (!CarregarCampos0200(&produto)) return false;
    }
    p = MapaNaturezas.GetStartPosition();
    while (p != nullptr) {
        ChaveTextoSped cfop;
        CQHDadosNaturezaOperacao natureza;
        MapaNaturezas.GetNextAssoc(p, cfop, natureza);
        CarregarCampos0400(cfop.texto, natureza.GetDescricaoLegal());
    }
    for (int i = 0; i < ListaObservacoes.GetQuantidade(); ++i) {
        // The code of an observation is its place in the list plus one: index 0 becomes 1, index 4
        // becomes 5. Sorting or removing entries before this point would change the codes.
        CarregarCampos0460(i + 1, ListaObservacoes.GetRef(i));
    }
    // The frame comes after the data registers, and 0990 after 0001, so that the closing line is
    // formed when the block's other lines exist.
    CarregarCampos0001();
    CarregarCampos0990();
    // The data is released only here, after the lines were formed from it. The early returns above
    // skip this step.
    return LimparDadosBloco0();
}

bool CQHGeradorArquivoCotepe0908::CarregarCampos0000() {
    // L() indexes m_leiautes with operator[], which creates an empty layout for an id not yet
    // there, so AdicionaCampos0000 must have filled 101 first. The same holds for the other
    // registers.
    CLinhaCotepe0908 l(L(101));
    l.Codigo(101, "0000");
    l.Numero(102, 8, true);
    l.Numero(103, Finalidade, true);
    l.Data(104, DataInicial);
    l.Data(105, DataFinal);
    l.Texto(106, DadosFilial.GetRazaoSocial());
    l.Limpo(107, DadosFilial.GetCnpjCpf(), false);
    l.Codigo(109, DadosFilial.GetEstado());
    l.Limpo(110, DadosFilial.GetInscricaoEstadual(), false);
    l.Numero(111, DadosFilial.GetCodigoMunicipioIBGE(), true);
    l.Limpo(112, DadosFilial.GetInscricaoMunicipal(), false);
    l.Texto(113, DadosAtoCotepe.GetInscricaoSuframa());
    // The profile is a byte holding a letter, so it goes out as a one-character text; through
    // Numero, 'A' would be taken as the number 65.
    l.Bruto(114, std::string(1, static_cast<char>(Perfil)));
    l.Numero(115, DadosFilial.GetContribuinteIPI(), true);
    AdicionaLinha(l.Monta(), 101);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCampos0001() { return Abertura(201, '0'); }

bool CQHGeradorArquivoCotepe0908::CarregarCampos0005() {
    CLinhaCotepe0908 l(L(301));
    l.Codigo(301, "0005");
    l.Texto(302, DadosFilial.GetNomeFantasia());
    l.Limpo(303, DadosFilial.GetCEP(), true);
    l.Texto(304, DadosFilial.GetEndereco());
    l.Texto(305, DadosFilial.GetNumero());
    l.Texto(306, DadosFilial.GetComplementoEndereco());
    l.Texto(307, DadosFilial.GetBairro());
    // Area code and number share one field, so they are joined before Limpo handles them; the fax
    // below is treated alike.
    l.Limpo(308, DadosFilial.GetDDD() + DadosFilial.GetTelefone(), false);
    l.Limpo(309, DadosFilial.GetDDD() + DadosFilial.GetFax(), false);
    l.Texto(310, DadosFilial.GetEmail());
    AdicionaLinha(l.Monta(), 301);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCampos0015(int indice) {
    // indice must be below GetQuantidadeContribuinteSubstituto, as in the loop of CarregarBloco0.
    const CQHDadosContribuinteSubstituto& c = DadosAtoCotepe.GetRefContribuinteSubstituto(indice);
    CLinhaCotepe0908 l(L(401));
    l.Codigo(401, "0015");
    l.Codigo(402, c.GetUF());
    l.Limpo(403, c.GetInscricaoEstadual(), false);
    AdicionaLinha(l.Monta(), 401);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCampos0100() {
    // The register is mandatory here: with no accountant the result is false and the whole block
    // stops. With several, only the first is written.
    if (DadosAtoCotepe.GetQuantidadeContabilista() == 0) return false;
    const CQHDadosContabilista& c = DadosAtoCotepe.GetRefContabilista(0);
    CLinhaCotepe0908 l(L(501));
    l.Codigo(501, "0100");
    l.Texto(502, c.GetNome());
    l.Limpo(503, c.GetCPF(), true);
    l.Limpo(504, c.GetCRC(), false);
    // Without a CNPJ, field 505 is not set at all.
    if (!c.GetCNPJ().empty()) l.Limpo(505, c.GetCNPJ(), true);
    l.Limpo(506, c.GetCEP(), true);
    l.Texto(507, c.GetEndereco());
    l.Limpo(508, c.GetNumeroEndereco(), false);
    l.Texto(509, c.GetComplementoEndereco());
    l.Texto(510, c.GetBairro());
    l.Limpo(511, c.GetTelefone(), true);
    l.Limpo(512, c.GetFax(), true);
    l.Texto(513, c.GetEmail());
    l.Numero(514, c.GetCodigoMunicipioIBGE(), true);
    AdicionaLinha(l.Monta(), 501);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCampos0150(const CQHDadosCliente* p) {
    const bool brasil = p->GetBrasil() != 0;
    const auto tipo = static_cast<char>(p->GetTipoPessoa());
    CLinhaCotepe0908 l(L(601));
    l.Codigo(601, "0150");
    l.Texto(602, p->GetCodigo());
    l.Texto(603, p->GetNome());
    // A participant in Brazil gets 1058 here and its municipality in field 608. For one abroad,
    // the municipality code itself goes here and 608 stays unset.
    l.Numero(604, brasil ? 1058 : p->GetCodigoMunicipioIBGE(), true);
    // At most one of 605 and 606 is filled, by the kind of person: 'J' uses the first, 'F' the
    // second. A participant abroad gets neither.
    if (brasil && tipo == 'J') l.Limpo(605, p->GetCnpjCpf(), true);
    if (brasil && tipo == 'F') l.Limpo(606, p->GetCnpjCpf(), true);
    if (tipo == 'J') l.Limpo(607, p->GetInscricaoEstadual(), false);
    if (brasil) l.Numero(608, p->GetCodigoMunicipioIBGE(), true);
    l.Texto(609, p->GetInscricaoSuframa());
    l.Texto(610, p->GetEndereco());
    l.Numero(611, p->GetNumero(), false);
    l.Texto(612, p->GetComplemento());
    l.Texto(613, p->GetBairro());
    AdicionaLinha(l.Monta(), 601);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCampos0190(const CQHDadosUnidadeMedida* unidade) {
    CLinhaCotepe0908 l(L(701));
    l.Codigo(701, "0190");
    l.Texto(702, unidade->GetCodigo());
    l.Texto(703, unidade->GetDescricao());
    AdicionaLinha(l.Monta(), 701);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCampos0200(const CQHDadosProdutoServico* produto) {
    CQHDadosUnidadeMedida unidade;
    // CarregarBloco0 has already looked up this unit, so that its 0190 line precedes the product's
    // line.
    if (!GetUnidadeMedida(produto->GetPonteiroUnidadeMedida(), &unidade)) return false;
    const uint32_t filial = DadosFilial.GetPonteiroFilial();
    CQHDadosProdutoServicoICMS icms;
    const bool temIcms = produto->GetQuantidadeICMS() > 0;
    if (temIcms)
        CQHRotinasAuxiliares::GetAliquotaICMS(filial, DadosFilial.GetEstado(), produto, &icms);
    // With no fiscal record, info keeps its default-constructed values, and field 807 of a product
    // of type 'P' is taken from them.
    CQHDadosProdutoServicoInfoFiscal info;
    if (produto->GetQuantidadeInfoFiscal() > 0)
        CQHRotinasAuxiliares::GetInfoFiscalFilial(filial, produto, &info);
    CQHDadosProdutoServicoCodigo codigo;
    if (produto->GetQuantidadeCodigo() > 0) codigo = produto->GetRefCodigo(0);
    const bool servico = produto->GetTipoProdutoServico() == 'S';

    CLinhaCotepe0908 l(L(801));
    l.Codigo(801, "0200");
    // The prefix must be set before the code of the same field. It keeps a service apart from a
    // product with the same code: 123 goes out as S123 for the service.
    if (servico) l.Prefixo(802, "S");
    l.Texto(802, produto->GetCodigoProdutoServicoVelmo());
    l.Texto(803, produto->GetNomeProdutoServicoSemGrade());
    l.Texto(804, codigo.GetCodigoGTIN());
    l.Texto(806, unidade.GetCodigo());
    // Only type 'P' takes its item type from the branch's fiscal record; any other type, services
    // included, gets 9.
    l.Numero(807, produto->GetTipoProdutoServico() == 'P' ? info.GetCodigoTipoItem() : 9, true);
    l.Texto(808, produto->GetCodigoNCM());
    l.Numero(809, produto->GetCodigoTIPI(), false);
    l.Limpo(810, produto->GetCodigoNCM(), true);
    if (servico) l.Numero(811, produto->GetCodigoServicoLei116(), false);
    // The rate, with two decimals, is set only when the product has ICMS records, so a missing
    // rate is not written as a rate of zero.
    if (temIcms) l.Valor(812, icms.GetAliquotaICMS(), 2);
    AdicionaLinha(l.Monta(), 801);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCampos0400(const std::string& codigo,
                                                     const std::string& descricao) {
    CLinhaCotepe0908 l(L(901));
    l.Codigo(901, "0400");
    l.Texto(902, codigo);
    l.Texto(903, descricao);
    AdicionaLinha(l.Monta(), 901);
    return true;
}

bool CQHGeradorArquivoCotepe0908::CarregarCampos0460(int sequencia, const std::string& texto) {
    CLinhaCotepe0908 l(L(1001));
    l.Codigo(1001, "0460");
    l.Numero(1002, sequencia, false);
    l.Texto(1003, texto);
    AdicionaLinha(l.Monta(), 1001);
    return true;
}

// The extra count is 2, while blocks C, D, E, G, H and 1 pass 1.
bool CQHGeradorArquivoCotepe0908::CarregarCampos0990() { return Fechamento(1101, '0', 2); }
