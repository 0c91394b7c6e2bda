// Conversions of the company, branch and user records of the ERP.

#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

#include <new>

#include "vbnucleo/integracao/ConversoesVelmo.h"

using namespace conversao_velmo;

// Teardown is left entirely to Finaliza. The destructor adds no step of its own, so whatever the
// object must release has to be handled there or by the destructors of its members.
CQHAtualizaDadosVelmo::~CQHAtualizaDadosVelmo() { Finaliza(); }

// Fills the local company record from two levels of the ERP answer. The current version and the
// company name sit in the outer record, while the client code, the limits and the product flags
// sit in the nested TiposRevevuvo.
void CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosInicializacaoOut* origem,
                                       REG_QH_EMPRESA* destino) {
    // Clearing comes first, so a local field with no assignment below ends as zero instead of
    // keeping what the caller's memory held. Moving it lower would wipe fields already copied.
    Zera(destino);
    const REG_VQQH_INICIALIZACAO_OUT_V01& o = origem->GetDados();
    const REG_VQQH_TIPOS_REVEVUVO_V01& t = o.TiposRevevuvo;
    destino->CodigoCliente = t.CodigoCliente;
    destino->MesLut = t.MesLut;
    destino->DataLimiteMPE = t.DataLimiteMPE;
    destino->VersaoVelmo = o.VersaoAtual;
    CopiaTexto(destino->RazaoSocial, o.RazaoSocial);
    // By name: the ERP orders ECF, production and technical assistance
    // differently from the local record.
    destino->PossuiVelmoContabil = t.PossuiVelmoContabil;
    destino->PossuiVelmoFiscal = t.PossuiVelmoFiscal;
    destino->PossuiVelmoGerenciador = t.PossuiVelmoGerenciador;
    destino->PossuiVelmoFinanceiro = t.PossuiVelmoFinanceiro;
    destino->PossuiVelmoEstoque = t.PossuiVelmoEstoque;
    destino->PossuiVelmoComercial = t.PossuiVelmoComercial;
    destino->PossuiVelmoManuvel = t.PossuiVelmoManuvel;
    destino->PossuiVelmoECF = t.PossuiVelmoECF;
    destino->PossuiVelmoProducao = t.PossuiVelmoProducao;
    destino->VelmoMPE = t.VelmoMPE;
    destino->PossuiNfEletronica = t.PossuiNfEletronica;
    destino->PossuiNFEletronica_Servico = t.PossuiNFEletronica_Servico;
    destino->PossuiConectorNFe = t.PossuiConectorNFe;
    destino->PossuiNFeZV = t.PossuiNFeZV;
    destino->PossuiVbPivo = t.PossuiVbPivo;
    destino->TipoLut = t.TipoLut;
}

// Builds a new array holding only the Empresa text of each ERP entry. Returns 0 on success, and
// also for an empty list, which leaves Quantidade 0 and Lista null. HR_SEM_MEMORIA means the array
// could not be allocated.
int32_t CQHAtualizaDadosVelmo::DadosToReg(const T_Lista<CQHVQDadosEmpresa>& origem,
                                          _REG_QH_LISTA_BASE_DADOSPS* destino) {
    destino->Quantidade = 0;
    destino->Lista = nullptr;
    const int quantidade = origem.GetQuantidade();
    if (quantidade <= 0) return 0;
    destino->Quantidade = static_cast<uint32_t>(quantidade);
    // The nothrow form reports lack of memory as null, so it can become a return code instead of
    // an exception. The trailing parentheses value-initialise the elements before any text is
    // copied into them.
    auto* array = new (std::nothrow) _REG_QH_BASE_DADOSPS[quantidade]();
    if (array == nullptr) return HR_SEM_MEMORIA;
    for (int i = 0; i < quantidade; ++i)
        CopiaTexto(array[i].Empresa, origem.GetRef(i).GetDados().Empresa);
    // The array passes to the holder of destino here. It came from new[], so it has to be released
    // with delete[], and nothing in this method keeps another pointer to it.
    destino->Lista = array;
    return 0;
}

// Copies the branch record one field at a time. The ERP identifiers gain the Velmo prefix in the
// local record, as when PonteiroUF becomes PonteiroVelmoUF, so a new identifier must be paired by
// hand.
void CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosFilial* origem, REG_QH_FILIAL* destino) {
    Zera(destino);
    const REG_VQQH_FILIAL_V01& o = origem->GetDados();
    destino->PonteiroVelmoFilial = o.PonteiroFilial;
    destino->PonteiroVelmoUF = o.PonteiroUF;
    destino->PonteiroVelmoMunicipio = o.PonteiroMunicipio;
    destino->CodigoMunicipioIBGE = o.CodigoMunicipioIBGE;
    destino->PonteiroVelmoClienteIntegracao = o.PonteiroClienteIntegracao;
    destino->PonteiroVelmoCFOPProduto = o.PonteiroCFOPProduto;
    destino->PonteiroVelmoCFOPMercadoria = o.PonteiroCFOPMercadoria;
    destino->PonteiroVelmoCFOPSubstTributaria = o.PonteiroCFOPSubstTributaria;
    destino->PonteiroVelmoCFOPServico = o.PonteiroCFOPServico;
    // Texts go through CopiaTexto, while identifiers and flags are plain assignments.
    CopiaTexto(destino->Codigo, o.Codigo);
    CopiaTexto(destino->RazaoSocial, o.RazaoSocial);
    CopiaTexto(destino->NomeFantasia, o.NomeFantasia);
    CopiaTexto(destino->CnpjCpf, o.CnpjCpf);
    CopiaTexto(destino->InscricaoEstadual, o.InscricaoEstadual);
    CopiaTexto(destino->InscricaoMunicipal, o.InscricaoMunicipal);
    CopiaTexto(destino->Endereco, o.Endereco);
    CopiaTexto(destino->Numero, o.Numero);
    CopiaTexto(destino->Bairro, o.Bairro);
    CopiaTexto(destino->ComplementoEndereco, o.ComplementoEndereco);
    CopiaTexto(destino->Cidade, o.Cidade);
    CopiaTexto(destino->Estado, o.Estado);
    CopiaTexto(destino->CEP, o.CEP);
    CopiaTexto(destino->DDD, o.DDD);
    CopiaTexto(destino->Telefone, o.Telefone);
    CopiaTexto(destino->Fax, o.Fax);
    CopiaTexto(destino->Titular, o.Titular);
    CopiaTexto(destino->Email, o.Email);
    CopiaTexto(destino->CodigoCFOPProduto, o.CodigoCFOPProduto);
    CopiaTexto(destino->CodigoCFOPMercadoria, o.CodigoCFOPMercadoria);
    CopiaTexto(destino->CodigoCFOPSubstTributaria, o.CodigoCFOPSubstTributaria);
    CopiaTexto(destino->CodigoCFOPServico, o.CodigoCFOPServico);
    destino->TipoPessoa = o.TipoPessoa;
    destino->ContribuinteIPI = o.ContribuinteIPI;
    destino->OptanteSimples = o.OptanteSimples;
    destino->UtilizaNFeZV = o.UtilizaNFeZV;
    destino->IncProgConcessaoCreditosLei415908 = o.IncProgConcessaoCreditosLei415908;
    destino->ExerceComercioAtacadistaVarejista = o.ExerceComercioAtacadistaVarejista;
}

// Copies the identifiers, the two names and the flags of a user. A field added to the local record
// stays zero until it also gets a line here.
void CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosUsuario* origem, REG_QH_USUARIO* destino) {
    Zera(destino);
    const REG_VQQH_USUARIO_V04& o = origem->GetDados();
    destino->PonteiroVelmoUsuario = o.PonteiroUsuario;
    destino->PonteiroVelmoVendedor = o.PonteiroVendedor;
    CopiaTexto(destino->Apelido, o.Apelido);
    CopiaTexto(destino->Nome, o.Nome);
    // Senha stays zero: no local record keeps a password in any reversible
    // form; the update run hashes the ERP's password from the ERP object.
    destino->TestarEnter = o.TestarEnter;
    destino->UsuarioSupervisor = o.UsuarioSupervisor;
    destino->Excluido = o.Excluido;
}

void CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosUsuarioFilial* origem,
                                       REG_QH_USUARIO_FILIAL* destino) {
    Zera(destino);
    // The local branch identifier has 16 bits, so only the low half of the ERP value is kept.
    // Values up to 65535 pass unchanged, while 65537 (0x10001) would be stored as 1. The mask and
    // the cast make the narrowing explicit.
    destino->PonteiroVelmoFilial = static_cast<uint16_t>(origem->GetDados().PonteiroFilial & 0xFFFF);
}
