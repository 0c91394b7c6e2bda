/*
 * Turns a fixed file name and two flags into the path of a data file of the current company.
 * OnInicializa works out four folder texts once, and the path methods then only read them: the
 * GetArq getters hand their name to GetPath, which picks one folder and joins the two. A name
 * ending in ".DAT" is a complete file, while one without it is a prefix for a MontaArquivo method
 * to finish. The GetLista methods gather getter results into groups. While the folders are empty,
 * as before initialisation and after OnFinaliza, the getters still answer, but with bare names
 * relative to the working folder.
 */
#include "vbnucleo/arquivos/QHArquivos.h"

#include <cstdio>
#include <string>

#include "plataforma/Registro.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHPastas.h"

// Finaliza has to be called here and not left to the base class: once this destructor has ended, a
// virtual call no longer reaches the OnFinaliza of this class, and the strings it clears are gone.
CQHArquivos::~CQHArquivos() { Finaliza(); }

// Fills the four folders in two independent pairs: the company's pair depends on the company code,
// the replicated pair on the installation folder. One pair can be empty while the other is usable.
// The result is 0 in either case, so a caller that needs to know whether a folder was found must
// look at the folder text. leitura is a named local on purpose: it lasts until the return and so
// spans the lookups below, where an unnamed temporary would end at its own semicolon.
long CQHArquivos::OnInicializa() {
    // GetDiretorioEmpresa refuses a company code that is not a safe folder
    // name. The derived folders are worked out only under a known folder:
    // otherwise "Transf" and "Replicado" would be made in whatever folder
    // the process runs in, and the base scattered there. The folders' ten
    // or so settings reads look at the settings file once.
    const Registro::LeituraUnica leitura;
    // Has to come first, since the company's transfer folder below is worked out only when this
    // text is not empty.
    m_diretorioDados = GetDiretorioEmpresa(GetEmpresa());
    // Asked once and kept, so that both replicated folders follow the same answer.
    const bool instalado = !GetPastaInstalacao().empty();
    // The replicated base is looked up without a company code, so a refused or unregistered
    // company does not empty it.
    m_diretorioLocal = instalado ? GetDiretorioReplicado() : std::string();
    // The leading "::" is needed: the getter of the same name in this class takes no argument and
    // hides the free function, so the plain name with a company code would not compile.
    m_diretorioTransferencia =
        m_diretorioDados.empty() ? std::string() : ::GetDiretorioTransferencia(GetEmpresa());
    // Follows the installation folder and not m_diretorioDados, because this transfer folder
    // belongs to the replicated base.
    m_diretorioTransferenciaReplicado =
        instalado ? GetDiretorioReplicadoTransferencia() : std::string();
    return 0;
}

// Undoes OnInicializa in memory only: the folders that were created stay on disk. Afterwards
// GetPath has an empty folder to join, so GetArqCliente(true, true) gives just "QHCLIENT.DAT".
long CQHArquivos::OnFinaliza() {
    m_diretorioDados.clear();
    m_diretorioLocal.clear();
    m_diretorioTransferencia.clear();
    m_diretorioTransferenciaReplicado.clear();
    return 0;
}

// Takes no transfer flag, so that work on a base and work in its transfer folder meet at the same
// lock. The text is returned as it is stored, which can be with a closing separator or without
// one, and is empty when the folder is unknown. A caller that adds a file name should join it the
// way GetPath does.
std::string CQHArquivos::GetDiretorioMarca(bool replicado) const {
    return replicado ? m_diretorioLocal : m_diretorioDados;
}

// Takes the month as the number YYYYMM and gives six digits. 201507 becomes the date 20150701;
// dividing by 10000 gives 2015, and dividing by 100 and keeping the last two digits gives 07,
// hence "201507". The month is not checked against 1 to 12: 201513 comes out as "201513".
std::string CQHArquivos::ConverteMAToString(uint32_t mes) {
    // Through the first day of the month, as a date.
    const uint64_t data = mes == 0 ? 0 : static_cast<uint64_t>(mes) * 100 + 1;
    // Widened to 64 bits before the multiplication above, because a large 32-bit value times 100
    // would wrap. The buffer has room to spare: the largest possible input prints eight digits of
    // year and two of month.
    char texto[32];
    std::snprintf(texto, sizeof texto, "%04i%02i", static_cast<int>(data / 10000),
                  static_cast<int>(data / 100 % 100));
    return texto;
}

// Takes the day as the number YYYYMMDD and splits it in the same way: 20150710 gives 2015, 07 and
// 10, hence "20150710". Zero keeps its full width as "00000000", and the parts are not checked to
// form a real date.
std::string CQHArquivos::ConverteDMAToString(uint32_t dia) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%04i%02i%02i", static_cast<int>(dia / 10000),
                  static_cast<int>(dia / 100 % 100), static_cast<int>(dia % 100));
    return texto;
}

// The prefix is used as it comes, folder included: the result of GetArqPVDAV with 201507 ends in
// "QHPV201507.DAT" in the same folder, whereas a bare "QHITG" gives a bare name. The prefix must
// not already end in ".DAT".
std::string CQHArquivos::MontaArquivoMA(const std::string& prefixo, uint32_t mes) const {
    return prefixo + ConverteMAToString(mes) + ".DAT";
}

std::string CQHArquivos::MontaArquivoDMA(const std::string& prefixo, uint32_t dia) const {
    return prefixo + ConverteDMAToString(dia) + ".DAT";
}

// Builds the number by hand so that the width rule holds exactly: the text between the prefix and
// ".DAT" is digitos characters long, sign included. With width 4, 12 gives "0012", -5 gives "-005"
// and 123456 gives "1234". A width of 0 leaves only the prefix and ".DAT".
std::string CQHArquivos::MontaArquivoSequencia(const std::string& prefixo, int32_t numero,
                                               uint16_t digitos) const {
    // "%0*d": the sign first, then zeros up to the width; the text is then
    // ended after the width.
    const bool negativo = numero < 0;
    // The number is widened before the sign is dropped, because the lowest 32-bit value has no
    // positive counterpart in 32 bits.
    std::string algarismos = std::to_string(negativo ? -static_cast<int64_t>(numero) : numero);
    const size_t largura = digitos;
    // The sign takes one of the places. For -5 with width 4 two places are in use, so two zeros go
    // in front of the 5 and the sign is put before them afterwards.
    const size_t ocupado = algarismos.size() + (negativo ? 1 : 0);
    if (ocupado < largura) algarismos.insert(0, largura - ocupado, '0');
    std::string texto = (negativo ? "-" : "") + algarismos;
    // Cuts from the right, so the leading digits stay: 123456 at width 4 keeps "1234". The ending
    // is added after the cut and is never lost to it.
    if (texto.size() > largura) texto.resize(largura);
    return prefixo + texto + ".DAT";
}

// The single place where the flags become a folder: transferencia chooses between a base and its
// transfer folder, replicado chooses which base. Both are plain bools, so swapping them in a call
// compiles and silently gives another folder.
std::string CQHArquivos::GetPath(const std::string& nome, bool replicado,
                                 bool transferencia) const {
    // All four choices are members, so the reference binds to the stored text without a copy.
    const std::string& pasta =
        transferencia ? (replicado ? m_diretorioTransferenciaReplicado : m_diretorioTransferencia)
                      : (replicado ? m_diretorioLocal : m_diretorioDados);
    // The name goes first and the folder second. The join must cope with a folder that ends in a
    // separator and one that does not, since both kinds are stored here, and an empty folder must
    // leave the name alone.
    return ConcatenaCaminho(nome, pasta);
}

void CQHArquivos::GetListaArqMestre(std::vector<std::string>* lista, bool replicado) const {
    *lista = {GetArqMestre(replicado, false), GetArqMestreFilial(replicado, false),
              GetArqControleECF(replicado, false), GetArqVersao(replicado, false),
              GetArqAtalho(replicado, false)};
}

void CQHArquivos::GetListaArqCOO(std::vector<std::string>* lista, bool replicado) const {
    *lista = {GetArqControleECF(replicado, false), GetArqControleCOO(replicado, false)};
}

void CQHArquivos::GetListaArqCupom(std::vector<std::string>* lista, bool replicado) const {
    *lista = {GetArqCupomCupom(replicado, false),
              GetArqCupomItem(replicado, false),
              GetArqCupomItemLote(replicado, false),
              GetArqCupomPagamento(replicado, false),
              GetArqCupomParcela(replicado, false),
              GetArqCupomFormaPagto(replicado, false),
              GetArqCupomMovimentoCaixa(replicado, false),
              GetArqCupomIndiceParcelaPagto(replicado, false),
              GetArqCupomTEF(replicado, false),
              GetArqCupomCheque(replicado, false),
              GetArqCupomDadosCliente(replicado, false),
              GetArqCupomNotaFiscal(replicado, false),
              GetArqCupomTexto(replicado, false),
              GetArqCupomEspelho(replicado, false)};
}

void CQHArquivos::GetListaArqMapaResumo(std::vector<std::string>* lista, bool replicado) const {
    *lista = {GetArqMapaResumo(replicado, false), GetArqMapaResumoTotalizador(replicado, false),
              GetArqMapaResumoContador(replicado, false),
              GetArqMapaResumoImpressao(replicado, false)};
}

// The pattern that the getters below follow: a constant name and both flags passed on in the same
// order. Nothing is opened or looked for, so a path says nothing about whether its file exists.
std::string CQHArquivos::GetArqVersao(bool replicado, bool transferencia) const {
    return GetPath("QHVERSAO.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqAtalho(bool replicado, bool transferencia) const {
    return GetPath("QHATALHO.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqMestre(bool replicado, bool transferencia) const {
    return GetPath("QHMESTRE.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqMestreFilial(bool replicado, bool transferencia) const {
    return GetPath("QHMESFIL.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqLimiteDesconto(bool replicado, bool transferencia) const {
    return GetPath("QHLIMDES.DAT", replicado, transferencia);
}
// Part of two groups, GetListaArqMestre and GetListaArqCOO, so a caller that works through both
// meets this path twice.
std::string CQHArquivos::GetArqControleECF(bool replicado, bool transferencia) const {
    return GetPath("QHCTRECF.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqSincronizacao(bool replicado, bool transferencia) const {
    return GetPath("QHSINCRO.DAT", replicado, transferencia);
}
// A prefix, not a file: without ".DAT" the result has to go through a MontaArquivo method before
// it is opened.
std::string CQHArquivos::GetArqTrocaOperador(bool replicado, bool transferencia) const {
    return GetPath("QHTRO", replicado, transferencia);
}
std::string CQHArquivos::GetArqTrocaOperadorPagto(bool replicado, bool transferencia) const {
    return GetPath("QHTOP", replicado, transferencia);
}
// A prefix too, and the only one in GetListaArqCOO, where it stands beside a complete file name.
std::string CQHArquivos::GetArqControleCOO(bool replicado, bool transferencia) const {
    return GetPath("QHCOO", replicado, transferencia);
}
std::string CQHArquivos::GetArqCtrlAtualizacao(bool replicado, bool transferencia) const {
    return GetPath("QHCCONTR.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqEmpresa(bool replicado, bool transferencia) const {
    return GetPath("QHEMPRES.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqFilial(bool replicado, bool transferencia) const {
    return GetPath("QHFILIAL.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqUsuario(bool replicado, bool transferencia) const {
    return GetPath("QHUSUARI.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqUsuarioFilial(bool replicado, bool transferencia) const {
    return GetPath("QHUSUFIL.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqUsuarioPermissao(bool replicado, bool transferencia) const {
    return GetPath("QHUSUPRM.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqUsuarioHash(bool replicado, bool transferencia) const {
    return GetPath("QHUSUHSH.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqCliente(bool replicado, bool transferencia) const {
    return GetPath("QHCLIENT.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqVendedor(bool replicado, bool transferencia) const {
    return GetPath("QHVENDED.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqFormaPagto(bool replicado, bool transferencia) const {
    return GetPath("QHFRMPGT.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqCondicaoPagto(bool replicado, bool transferencia) const {
    return GetPath("QHCNDPGT.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqCondicaoParcelas(bool replicado, bool transferencia) const {
    return GetPath("QHCNDPCL.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqMensagem(bool replicado, bool transferencia) const {
    return GetPath("QHMENSGM.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqTabelaPreco(bool replicado, bool transferencia) const {
    return GetPath("QHTABPRE.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqTabelaPrecoItem(bool replicado, bool transferencia) const {
    return GetPath("QHTPRITM.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqUnidadeMedida(bool replicado, bool transferencia) const {
    return GetPath("QHMEDIDA.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqProdutoServico(bool replicado, bool transferencia) const {
    return GetPath("QHPROSRV.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqProdutoServicoChave(bool replicado, bool transferencia) const {
    return GetPath("QHPSCHAV.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqProdutoServicoCodigo(bool replicado, bool transferencia) const {
    return GetPath("QHPSCODI.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqProdutoServicoICMS(bool replicado, bool transferencia) const {
    return GetPath("QHPSICMS.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqProdutoServicoISS(bool replicado, bool transferencia) const {
    return GetPath("QHPSAISS.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqProdutoServicoIPI(bool replicado, bool transferencia) const {
    return GetPath("QHPSAIPI.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqProdutoServicoPisCofins(bool replicado, bool transferencia) const {
    return GetPath("QHPSPCOF.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqProdutoServicoComposicao(bool replicado, bool transferencia) const {
    return GetPath("QHPSCOMP.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqProdutoServicoInfoFiscal(bool replicado, bool transferencia) const {
    return GetPath("QHPSINFI.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqProdutoGrade(bool replicado, bool transferencia) const {
    return GetPath("QHPRGRAD.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqProdutoGradeItem(bool replicado, bool transferencia) const {
    return GetPath("QHPRGRIT.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqProdutoServicoInfoExtra(bool replicado, bool transferencia) const {
    return GetPath("QHPSINEX.DAT", replicado, transferencia);
}
// Prefix for numbered files: MontaArquivoSequencia with 12 and width 4 makes it "QHSLDES0012.DAT".
std::string CQHArquivos::GetArqSaldoEstoque(bool replicado, bool transferencia) const {
    return GetPath("QHSLDES", replicado, transferencia);
}
// Already a complete name, unlike the numbered stock files of GetArqSaldoEstoque.
std::string CQHArquivos::GetArqCtrlEstoque(bool replicado, bool transferencia) const {
    return GetPath("QHCTRES.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqEmissoraECF(bool replicado, bool transferencia) const {
    return GetPath("QHECFCAB.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqEmissoraECFAliquota(bool replicado, bool transferencia) const {
    return GetPath("QHECFALI.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqEquipamento(bool replicado, bool transferencia) const {
    return GetPath("QHEQPCAB.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqEquipamentoTextos(bool replicado, bool transferencia) const {
    return GetPath("QHEQPTXT.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqMarcaModelo(bool replicado, bool transferencia) const {
    return GetPath("QHMARMOD.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqMarcaModeloTextos(bool replicado, bool transferencia) const {
    return GetPath("QHMARTXT.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqCategoria(bool replicado, bool transferencia) const {
    return GetPath("QHCATEGO.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqConfiguracoes(bool replicado, bool transferencia) const {
    return GetPath("QHCONFIG.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqExportacao(bool replicado, bool transferencia) const {
    return GetPath("QHEXPCAB.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqExportacaoCampo(bool replicado, bool transferencia) const {
    return GetPath("QHEXPCMP.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqExportacaoCategoria(bool replicado, bool transferencia) const {
    return GetPath("QHEXPCTG.DAT", replicado, transferencia);
}
// Complete, though it starts with the same letters as the month prefix "QHPV". A search of the
// folder by that prefix alone would pick this file up as well.
std::string CQHArquivos::GetArqPVDAVCtrl(bool replicado, bool transferencia) const {
    return GetPath("QHPVDAVC.DAT", replicado, transferencia);
}
// Month prefix: 201507 turns it into "QHPV201507.DAT". In the related prefixes below only the
// fourth letter changes, so a slip in one letter points to another family.
std::string CQHArquivos::GetArqPVDAV(bool replicado, bool transferencia) const {
    return GetPath("QHPV", replicado, transferencia);
}
std::string CQHArquivos::GetArqPVDAVItem(bool replicado, bool transferencia) const {
    return GetPath("QHPI", replicado, transferencia);
}
std::string CQHArquivos::GetArqPVDAVLoteItem(bool replicado, bool transferencia) const {
    return GetPath("QHPL", replicado, transferencia);
}
std::string CQHArquivos::GetArqPVDAVParcela(bool replicado, bool transferencia) const {
    return GetPath("QHPP", replicado, transferencia);
}
// "QHPR" also begins "QHPROSRV.DAT", "QHPRGRAD.DAT" and "QHPRGRIT.DAT"; only the digits after the
// prefix tell the period files apart from those.
std::string CQHArquivos::GetArqPVDAVRelacionamento(bool replicado, bool transferencia) const {
    return GetPath("QHPR", replicado, transferencia);
}
std::string CQHArquivos::GetArqPVDAVTextos(bool replicado, bool transferencia) const {
    return GetPath("QHPT", replicado, transferencia);
}
std::string CQHArquivos::GetArqPVDAVComposicao(bool replicado, bool transferencia) const {
    return GetPath("QHPC", replicado, transferencia);
}
std::string CQHArquivos::GetArqPVDAVInfoOS(bool replicado, bool transferencia) const {
    return GetPath("QHPO", replicado, transferencia);
}
std::string CQHArquivos::GetArqPVDAVLog(bool replicado, bool transferencia) const {
    return GetPath("QHPA", replicado, transferencia);
}
// Day prefix: 20150710 turns it into "QHCXCF20150710.DAT". A new prefix of this family also needs
// a place in GetListaArqCupom if its files are to be treated as part of the group.
std::string CQHArquivos::GetArqCupomCupom(bool replicado, bool transferencia) const {
    return GetPath("QHCXCF", replicado, transferencia);
}
std::string CQHArquivos::GetArqCupomItem(bool replicado, bool transferencia) const {
    return GetPath("QHCXIT", replicado, transferencia);
}
std::string CQHArquivos::GetArqCupomItemLote(bool replicado, bool transferencia) const {
    return GetPath("QHCXIL", replicado, transferencia);
}
std::string CQHArquivos::GetArqCupomPagamento(bool replicado, bool transferencia) const {
    return GetPath("QHCXPG", replicado, transferencia);
}
std::string CQHArquivos::GetArqCupomParcela(bool replicado, bool transferencia) const {
    return GetPath("QHCXPC", replicado, transferencia);
}
std::string CQHArquivos::GetArqCupomFormaPagto(bool replicado, bool transferencia) const {
    return GetPath("QHCXFP", replicado, transferencia);
}
std::string CQHArquivos::GetArqCupomMovimentoCaixa(bool replicado, bool transferencia) const {
    return GetPath("QHCXMC", replicado, transferencia);
}
std::string CQHArquivos::GetArqCupomIndiceParcelaPagto(bool replicado, bool transferencia) const {
    return GetPath("QHCXIP", replicado, transferencia);
}
std::string CQHArquivos::GetArqCupomTEF(bool replicado, bool transferencia) const {
    return GetPath("QHCXTF", replicado, transferencia);
}
std::string CQHArquivos::GetArqCupomCheque(bool replicado, bool transferencia) const {
    return GetPath("QHCXCH", replicado, transferencia);
}
std::string CQHArquivos::GetArqCupomDadosCliente(bool replicado, bool transferencia) const {
    return GetPath("QHCXCL", replicado, transferencia);
}
std::string CQHArquivos::GetArqCupomNotaFiscal(bool replicado, bool transferencia) const {
    return GetPath("QHCXNF", replicado, transferencia);
}
std::string CQHArquivos::GetArqCupomTexto(bool replicado, bool transferencia) const {
    return GetPath("QHCXTX", replicado, transferencia);
}
// Not a day file: the stock movement of a coupon store in progress.
std::string CQHArquivos::GetArqCupomPendenciaEstoque(bool replicado, bool transferencia) const {
    // Ends in ".DAT" although its neighbours do not, so it must not be given to MontaArquivoDMA,
    // which would make "QHCXPE.DAT20150710.DAT" of it. GetListaArqCupom does not include it.
    return GetPath("QHCXPE.DAT", replicado, transferencia);
}
// Not a month file: the stock reservation of a pre-sale store in progress.
std::string CQHArquivos::GetArqPVDAVPendenciaEstoque(bool replicado, bool transferencia) const {
    // Complete as well, so it is used as it is and not passed to MontaArquivoMA.
    return GetPath("QHPVPE.DAT", replicado, transferencia);
}
std::string CQHArquivos::GetArqCupomEspelho(bool replicado, bool transferencia) const {
    return GetPath("QHCXES", replicado, transferencia);
}
// The four "QHMR" names are prefixes and together make up GetListaArqMapaResumo.
std::string CQHArquivos::GetArqMapaResumo(bool replicado, bool transferencia) const {
    return GetPath("QHMRCAB", replicado, transferencia);
}
std::string CQHArquivos::GetArqMapaResumoTotalizador(bool replicado, bool transferencia) const {
    return GetPath("QHMRTOT", replicado, transferencia);
}
std::string CQHArquivos::GetArqMapaResumoContador(bool replicado, bool transferencia) const {
    return GetPath("QHMRCON", replicado, transferencia);
}
std::string CQHArquivos::GetArqMapaResumoImpressao(bool replicado, bool transferencia) const {
    return GetPath("QHMRIMP", replicado, transferencia);
}
// A prefix that MontaArquivoMA can complete; month 0 gives "QHITG000000.DAT".
std::string CQHArquivos::GetArqIntegracao(bool replicado, bool transferencia) const {
    return GetPath("QHITG", replicado, transferencia);
}
